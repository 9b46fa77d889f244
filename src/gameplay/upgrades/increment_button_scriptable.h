#pragma once

#include "engine/core/resources.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/ui/sprite.h"
#include "foundation/state/enums.h"

/// What one upgrade is and what it costs.
class IncrementButtonScriptable final : public engine::Asset {
 public:
  IncrementButtonType buttonType = IncrementButtonType::AddWagon;
  engine::Sprite buttonIcon;
  engine::Curve experienceTargetCurve;  ///< From 0 to 1 in both directions, between these two borders.
  engine::Vec2 levelBorder{0, 1};
  engine::Vec2 targetValueBorder{0, 1};
  int roundValue = 1;

  IncrementButtonType ButtonType() const { return buttonType; }
  const engine::Sprite& ButtonIcon() const { return buttonIcon; }

  /// At the upgrade's stored level: the curve's value times the factor, rounded up.
  int GetPrice(float priceMult) const;
};
