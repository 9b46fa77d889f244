#pragma once

#include "engine/scene/object_template.h"
#include "foundation/framework/scriptable_base.h"

class PrefabManager final : public ScriptableBase {
 public:
  engine::Template airstrike;

  /// Makes the air support at the scene's root, in its template's pose.
  void CreateAirstrike() const { airstrike.Instantiate(); }
};
