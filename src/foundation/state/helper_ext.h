#pragma once

#include <cmath>

#include "engine/math/curve.h"
#include "engine/math/vector.h"

namespace HelperExt {

/// A price by level. The curve runs from 0 to 1 between the two level borders, and its values from 0 to 1
/// span the two value borders. The result is a multiple of `roundValue`; a tie goes to the even one.
inline float GetCalculatedLevelValue(const engine::Curve& curve, int requestedLevel, engine::Vec2 levelBorder,
                                     engine::Vec2 valueBorder, float roundValue) {
  const float progress =
      (static_cast<float>(requestedLevel) - levelBorder.x) / (levelBorder.y - levelBorder.x);
  const float value = valueBorder.x + curve.Evaluate(progress) * (valueBorder.y - valueBorder.x);
  return std::nearbyint(value / roundValue) * roundValue;
}

}  // namespace HelperExt
