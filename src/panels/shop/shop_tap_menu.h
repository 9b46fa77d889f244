#pragma once

#include <vector>

#include "engine/scene/object_template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "foundation/state/enums.h"

namespace ShopUtil {
/// Stored once the scroll hint has been shown.
inline constexpr char PKEY_FIRST_OPEN[] = "first_open";
}  // namespace ShopUtil

/// The vertical scroll positions at which a tab is the active one.
struct TapButtonRangeInfo {
  ShopTabButtonTypes type = ShopTabButtonTypes::PowerUps;
  float min = 0;
  float max = 1;
};

/// One tab. It needs a `ShopTapMenu` above it.
class TapMenuButton final : public engine::Component {
 public:
  ShopTabButtonTypes menuType = ShopTabButtonTypes::PowerUps;
  engine::Color passiveColor;
  engine::Ref<engine::RectTransform> focusPoint;  ///< Its section's anchor in the scroll content.
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Button> button;

  void ActivateTap(bool active);

  ShopTabButtonTypes MenuType() const { return menuType; }
  engine::Ref<engine::RectTransform> FocusPoint() const { return focusPoint; }

 private:
  void OnCreate() override;
};

/// The shop's tab bar, which scrolls to a section and follows the scrolling. It also shows the scroll hint.
/// Its object is the page, which covers the safe area.
class ShopTapMenu final : public engine::Component {
 public:
  /// A focus point comes to rest above the viewport's centre, by half this object's height less this.
  static constexpr float kFocusInset = 250;

  std::vector<engine::Ref<TapMenuButton>> tabButtons;
  engine::Ref<engine::RectTransform> focusImage;  ///< Marks the active tab; a sibling of the tabs.
  engine::Ref<engine::ScrollView> shopScroll;
  std::vector<TapButtonRangeInfo> tapRangeInfo;
  ShopTabButtonTypes initialTapType = ShopTabButtonTypes::PowerUps;  ///< Shown when the shop opens.
  engine::Template shopHand;                                         ///< Has a `ShopHand`.

  void SetTab(ShopTabButtonTypes type);
  void OnTapMenuButton(TapMenuButton& button);
  void OnSliderValueChange();

  ShopTabButtonTypes InitialTapType() const { return initialTapType; }
  void SetInitialTapType(ShopTabButtonTypes type) { initialTapType = type; }

 private:
  void OnEnable() override;
  void OnStart() override;

  engine::Ref<TapMenuButton> ButtonOf(ShopTabButtonTypes type) const;
  void ActivateButton(TapMenuButton& button, bool directSet);
  float ScrollTarget(const TapMenuButton& button) const;
  engine::Routine EndHintOnTouch();

  engine::Ref<TapMenuButton> activeButton;
};
