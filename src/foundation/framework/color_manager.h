#pragma once

#include "engine/math/color.h"
#include "foundation/framework/scriptable_base.h"

class ColorManager final : public ScriptableBase {
 public:
  engine::Color ghostTextColor = engine::kWhite;  ///< Of the money numbers that float over destroyed pieces.
};
