#pragma once

#include "engine/core/resources.h"

/// Base of the settings assets that `BroventManager` finds in the resource folder "ScriptableManagers". It
/// knows each by the name of its class within the asset's name.
class ScriptableBase : public engine::Asset {
 public:
  /// The assets outlive scenes; this makes anew whatever a manager keeps in the scene.
  virtual void Initialize() {}
};
