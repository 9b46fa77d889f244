/*
 * A release of the pointer on the town raises the fill and restarts a linear drain, and both
 * report the new amount through TapAmountChange. Offers and the shop item go through Hold, which
 * fixes the fill and shuts out taps and drain until the type is None again. The subscriptions are
 * made before the object hides itself, since the start of the game has to reach it while it is
 * inactive.
 */
#include "gameplay/hud/auto_tap_bar.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/slider.h"
#include "extension/system_ext.h"
#include "foundation/framework/run.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/game_manager.h"

namespace {

constexpr float kStartDelay = 0.1f;  ///< Seconds; the press on Play is no tap.
constexpr float kTutorialFill = 0.75f;
constexpr float kHeldTutorialSeconds = 2;  ///< How long the step shows when the bar is full already.
constexpr float kQuarter = 0.25f;

}  // namespace

void AutoTapBar::OnCreate() {
  autotapSlider = Object().GetComponentInChildren<engine::Slider>();
  // Read once, so a later change of the remote value does not reach this bar.
  tapAmountMultiplier = RemoteManager::Instance().TapAmountMultiplier();
  ActionManager::OnRWOfferActivated.Add(this, [this](OfferType offer) {
    if (offer == OfferType::AutoTap) Hold(AutotapType::Full);
  });
  ActionManager::OnRWOfferCompleted.Add(this, [this](OfferType offer) {
    if (offer == OfferType::AutoTap) Hold(AutotapType::None);
  });
  ActionManager::OnShopItemActivated.Add(this, [this](ShopItemType item) {
    if (item != ShopItemType::AutoTap) return;
    Hold(AutotapType::Full);
    // The item outlasts any offer: the end of one would otherwise set the type back to None and
    // start the drain.
    IgnoreOffers();
  });
  // A bar that is held full takes no taps, so nothing else would end the tutorial's last step.
  ActionManager::OnTutorialStepStarted.Add(this, [this](TutorialStepType step) {
    if (step == TutorialStepType::AutoTap)
      Run::After(kHeldTutorialSeconds, {this, &AutoTapBar::TapAmountChange});
  });
  GameManager::Instance().GameStart.Add(this, [this] {
    Object().SetActive(true);
    Run::After(kStartDelay, {this, [this] { canWork = true; }});
  });
  ActionManager::GetTapAmount.Set(this, &AutoTapBar::GetTapAmount);
  ActionManager::GetAutoTapBar.Set(this, [this] { return engine::Ref(&Transform()); });
  Object().SetActive(false);
}

void AutoTapBar::OnDestroy() {
  // Its handlers and queries end with it.
  KillTween();
}

void AutoTapBar::OnFrame() {
  // The camera query may have no handler, so that is tested before it is called.
  if (!canWork || (ActionManager::CameraIsRotated && ActionManager::CameraIsRotated())) return;
  if (!engine::input::PointerReleased() || BroventGames::SystemExt::IsPointerOverUI()) return;
  onTownTap();
  MouseDown();
}

float AutoTapBar::GetTapAmount() const { return autotapSlider->Value() * tapAmountMultiplier; }

void AutoTapBar::MouseDown() {
  if (autotapType != AutotapType::None) return;
  // With the default times a tap adds 2 / 10 = 0.2, so five quick taps nearly fill an empty bar.
  AddTapAmount(GetPercentagePerSecond());
  UpdateTween();
  TapAmountChange();
  onTap();
}

void AutoTapBar::AddTapAmount(float value) { SetTapAmount(autotapSlider->Value() + value); }

void AutoTapBar::SetTapAmount(float value) { autotapSlider->SetValue(value); }

void AutoTapBar::SetSliderValue() {
  // Each type's number counts quarters: Half is 2, which gives 2 * 0.25 = 0.5.
  if (autotapType != AutotapType::None) SetTapAmount(static_cast<float>(autotapType) * kQuarter);
}

void AutoTapBar::UpdateTween() {
  if (autotapType != AutotapType::None) return;
  KillTween();
  // The time is scaled by the fill to keep the rate constant: with the default 10 seconds, a
  // half-full bar drains in 5 and a full one in 10.
  engine::tween::SliderValue(autotapSlider, 0, autotapSlider->Value() * fullTimeAmount)
      .Ease(engine::Ease::Linear)
      .Update(engine::UpdateType::Step)
      .Id(HashCode())
      .OnUpdate({this, &AutoTapBar::TapAmountChange});
}

void AutoTapBar::KillTween() { engine::tween::Kill(HashCode()); }

void AutoTapBar::TapAmountChange() {
  const float amount = GetTapAmount();
  ActionManager::OnTapAmountChange(amount);
  // The amount includes the remote factor, so the threshold does too, and the step asks for three
  // quarters of the bar whatever the factor.
  if (hasTutorial || amount < tapAmountMultiplier * kTutorialFill) return;
  if (ActionManager::CurrentTutorial() == TutorialStepType::AutoTap) {
    // Set before the announcement, so that a handler which changes the fill cannot complete the
    // step twice.
    hasTutorial = true;
    ActionManager::OnTutorialStepCompleted(TutorialStepType::AutoTap);
  }
}

void AutoTapBar::Hold(AutotapType type) {
  autotapType = type;
  KillTween();
  // Of this call and the next only one has an effect. Full sets the fill to 1 and starts no drain;
  // None leaves the fill where it was and drains it from there.
  SetSliderValue();
  UpdateTween();
  TapAmountChange();
}

void AutoTapBar::IgnoreOffers() {
  ActionManager::OnRWOfferActivated.RemoveAll(this);
  ActionManager::OnRWOfferCompleted.RemoveAll(this);
}
