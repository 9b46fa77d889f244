#pragma once

#include <string>

#include "engine/core/resources.h"
#include "engine/math/color.h"
#include "engine/ui/sprite.h"
#include "foundation/state/enums.h"

/// How one offer is presented. Its numbers are remote values.
class OfferScriptable final : public engine::Asset {
 public:
  ::OfferType offerType = ::OfferType::None;
  engine::Sprite offerIcon;                 ///< In the pop-up.
  engine::Sprite offerPanelRWButtonIcon;    ///< The face of the pop-up's button.
  engine::Sprite offerRelatedButtonSprite;  ///< The face of the button in the level view.
  engine::Sprite offerRelatedButtonIcon;    ///< On that face; optional.
  engine::Color bgColor;
  std::string offerTitle;
  /// {1} is the seconds; {0} is the multiplier, or without one the seconds too.
  std::string offerDescription;
  std::string buttonName;

  ::OfferType OfferType() const { return offerType; }
  const engine::Sprite& OfferIcon() const { return offerIcon; }
  const engine::Sprite& OfferPanelRWButtonIcon() const { return offerPanelRWButtonIcon; }
  const engine::Sprite& OfferRelatedButtonSprite() const { return offerRelatedButtonSprite; }
  const engine::Sprite& OfferRelatedButtonIcon() const { return offerRelatedButtonIcon; }
  engine::Color BgColor() const { return bgColor; }
  const std::string& OfferTitle() const { return offerTitle; }
  const std::string& OfferDescription() const { return offerDescription; }
  const std::string& ButtonName() const { return buttonName; }
};
