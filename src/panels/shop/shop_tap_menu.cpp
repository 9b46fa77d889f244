/*
 * Keeps the shop's active tab, the focus marker and the scroll position in step. A chosen tab is
 * activated first and the scroll then glides to its section, while a change of the scroll position
 * activates the tab whose range holds it and leaves the scroll alone. Opening the shop jumps
 * straight to the tab set beforehand. Until it has been shown once, a scroll hint also plays when
 * the menu starts.
 */
#include "panels/shop/shop_tap_menu.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/tween/ui_tweens.h"
#include "foundation/state/pref_manager.h"
#include "foundation/ui/ui_ext.h"
#include "panels/shop/shop_hand.h"

namespace {

namespace tween = engine::tween;
using engine::Ease;

constexpr float kTabSeconds = 0.3f;
constexpr float kGlideSeconds = 0.5f;
constexpr char kHintId[] = "TutorialHand";

}  // namespace

void TapMenuButton::OnCreate() {
  button->clicked.Add(this,
                      [this] { Object().GetComponentInParents<ShopTapMenu>()->OnTapMenuButton(*this); });
}

void TapMenuButton::ActivateTap(bool active) {
  tween::Kill(HashCode());
  tween::Tint(image, active ? engine::kWhite : passiveColor, kTabSeconds)
      .Ease(Ease::Linear)
      .RealTime()
      .Id(HashCode());
}

void ShopTapMenu::OnEnable() {
  const auto button = ButtonOf(initialTapType);
  if (!button) return;
  ActivateButton(*button, true);
  UIExt::JumpTo(*shopScroll, ScrollTarget(*button));
}

void ShopTapMenu::SetTab(ShopTabButtonTypes type) {
  if (const auto button = ButtonOf(type)) OnTapMenuButton(*button);
}

void ShopTapMenu::OnTapMenuButton(TapMenuButton& button) {
  ActivateButton(button, false);
  UIExt::GlideTo(*shopScroll, ScrollTarget(button), kGlideSeconds);
}

void ShopTapMenu::OnSliderValueChange() {
  // Overscroll can leave the range 0 to 1; 1.04 becomes 1 and still matches a range that ends
  // there.
  const float position = std::clamp(shopScroll->VerticalPosition(), 0.f, 1.f);
  // Both ends are inclusive and the first match wins: with 0 to 0.5 listed before 0.5 to 1, a
  // position of 0.5 takes the former.
  const auto range = std::ranges::find_if(
      tapRangeInfo, [position](const auto& info) { return info.min <= position && position <= info.max; });
  if (range == tapRangeInfo.end()) return;
  const auto button = ButtonOf(range->type);
  // The tab is compared first, because every activation restarts the tints and the marker's move.
  if (button && button != activeButton) ActivateButton(*button, false);
}

engine::Ref<TapMenuButton> ShopTapMenu::ButtonOf(ShopTabButtonTypes type) const {
  const auto found =
      std::ranges::find_if(tabButtons, [type](const auto& tab) { return tab->MenuType() == type; });
  return found == tabButtons.end() ? nullptr : *found;
}

void ShopTapMenu::ActivateButton(TapMenuButton& button, bool directSet) {
  activeButton = button;
  for (const auto& tab : tabButtons) tab->ActivateTap(tab == activeButton);

  const float x = button.Transform().LocalPosition().x;
  tween::Kill(focusImage->HashCode());
  if (directSet) return focusImage->SetAnchoredPosition({x, focusImage->AnchoredPosition().y});
  tween::AnchoredMoveX(focusImage, x, kTabSeconds).Ease(Ease::Linear).RealTime().Id(focusImage->HashCode());
}

float ShopTapMenu::ScrollTarget(const TapMenuButton& button) const {
  // Not the screen's pixels: sections would land elsewhere at each resolution, and under each notch.
  const float pageHeight = RectTransform().Size().y;
  // A page 2000 high gives 250 - 1000 = -750 as the bottom inset.
  return UIExt::ScrollToCenterPosition(*shopScroll, button.FocusPoint(),
                                       {.bottom = kFocusInset - pageHeight / 2});
}

void ShopTapMenu::OnStart() {
  if (PrefManager::HasActivationKey(ShopUtil::PKEY_FIRST_OPEN)) return;
  const engine::Ref<engine::SceneObject> hand = shopHand.Instantiate(Transform());
  hand->GetComponent<ShopHand>()->InitAnim(HandAnimType::Scroll);
  tween::Value(shopScroll, 1.f, 0.75f, 1,
               [scroll = shopScroll](float position) { scroll->SetVerticalPosition(position); })
      .Ease(Ease::Linear)
      .Loops(2, engine::Loop::Yoyo)
      .RealTime()
      .Id(kHintId)
      .OnKill(this, [hand] {
        // Done in the kill callback, so a touch that cuts the hint short also marks it as shown.
        PrefManager::SetActivationKey(ShopUtil::PKEY_FIRST_OPEN);
        engine::Destroy(hand);
      });
  StartRoutine(EndHintOnTouch());
}

engine::Routine ShopTapMenu::EndHintOnTouch() {
  // Waits a frame before the first check, so a press in the frame that starts the hint does not
  // end it.
  do {
    co_await engine::NextFrame();
  } while (!engine::input::PointerPressed());
  tween::Kill(kHintId);
}
