/*
 * Runs the wheel's panel from opening to prize. A status change on the hub shows or hides the
 * panel, and showing it restarts the animations and fills the slots. A free spin or a rewarded ad
 * leads to OnWheelStart, which draws the slot and records the prize as owed before the disc turns,
 * so the animation only shows a settled result. GivePrize then hands the owed token to the flying
 * currency. Three flags lock the input through UpdateInput, which has to run after they change.
 */
#include "panels/wheel/wheel_of_fortune.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "extension/log.h"
#include "foundation/analytics/report.h"
#include "foundation/framework/object_size_setter.h"
#include "foundation/framework/run.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/saturating.h"
#include "foundation/ui/pulse.h"
#include "panels/hud/money_particle.h"
#include "panels/wheel/wheel_parts.h"

namespace {

namespace tween = engine::tween;
using engine::Ease;
using engine::Inactive;
using engine::Vec3;

constexpr char wheelTweensID[] = "WheelTweens";
constexpr char buttonTweenID[] = "WheelButtonTweens";

constexpr float kOpeningSeconds = 0.6f;
// Just longer than the opening, so the automatic spin is due after the tweens that also turn the
// wheel.
constexpr float kAutomaticSpinDelay = 0.61f;
constexpr float kButtonPulseScale = 1.15f;
constexpr float kButtonPulseSeconds = 0.6f;
constexpr float kLightRoundSeconds = 2;
constexpr float kSpinSeconds = 5;
// A multiple of the 8 slots in a turn (360 / 45), so that adding it doesn't change which slot ends
// at the top.
constexpr int kSlotsBeforePrize = 80;  ///< Ten full turns.

}  // namespace

void WheelOfFortune::OnCreate() {
  canvasGroup = Object().GetComponent<engine::CanvasGroup>();
  lights = lightParent->Object().GetComponentsInChildren<WheelLight>(Inactive::Include);
  slots = wheel->Object().GetComponentsInChildren<WheelSlot>(Inactive::Include);
  panel = Transform().Child(0).Object();
  SetActivePanel(false);

  // Change and FixMoneyAmounts write to the slots, so they work on a copy; the asset itself is
  // const.
  cloneWheelData = *wheelData;
  cloneWheelData.Change();
  cloneWheelData.FixMoneyAmounts();
  for (const auto& setter : Object().GetComponentsInChildren<ObjectSizeSetter>(Inactive::Include))
    setter->SetSize();
  freeSpinButton->SetActive(false);
  ActionManager::OnSpinPanelStatusChanged.Add(this, &WheelOfFortune::OnSpinPanelStatusChanged);
}

bool WheelOfFortune::HasFirstSpin() { return PrefManager::AllTimeSpinCount() <= 0; }

void WheelOfFortune::OnSpinPanelStatusChanged(CallbackStatus status, bool automaticSpin) {
  if (automaticSpin) {
    // Set before the panel opens, because the opening works out the input lock from this flag.
    awaitingAutomaticSpin = true;
    Run::AfterRealtime(kAutomaticSpinDelay, {this, &WheelOfFortune::FreeSpin});
  }
  SetActivePanel(status == CallbackStatus::Start);
}

void WheelOfFortune::SetActivePanel(bool isActive) {
  // The kill handlers put back the full scales. PlayOpening reads those scales afresh, and without
  // the kill it could take a half-grown wheel for the full size.
  tween::Kill(wheelTweensID);
  tween::Kill(buttonTweenID);
  panel->SetActive(isActive);
  hold.Set(isActive);
  if (!isActive) return;

  PlayOpening();
  ReportEvent("spin_panel_open");
  FillSlots();
  for (const auto& button : SpinButtons()) button->SetActive(false);
  (HasFirstSpin() ? freeSpinButton : spinAdButton)->SetActive(true);
}

void WheelOfFortune::PlayOpening() {
  opening = true;
  UpdateInput();

  for (std::size_t i = 0; i < lights.size(); ++i) {
    // Spreads the starts over one round of 2 seconds: with 8 lights, the one at index 3 starts
    // after 0.75 seconds.
    lights[i]->Twinkle(kLightRoundSeconds * static_cast<float>(i) / static_cast<float>(lights.size()),
                       wheelTweensID);
  }

  // Each button gets this one scale back, so they all need the scale of the ad button.
  const Vec3 buttonScale = spinAdButton->Transform().LocalScale();
  for (const auto& button : SpinButtons()) {
    Pulse(button->Transform(), kButtonPulseScale, kButtonPulseSeconds)
        .Id(buttonTweenID)
        .OnKill(button, [button, buttonScale] { button->Transform().SetLocalScale(buttonScale); });
  }

  const Vec3 fullScale = wheelPart->LocalScale();
  tween::Scale(wheelPart, fullScale, kOpeningSeconds)
      .From(0)
      .Ease(Ease::OutBack)
      .RealTime()
      .Id(wheelTweensID)
      .OnKill(wheelPart, [this, fullScale] {
        wheelPart->SetLocalScale(fullScale);
        // Being in the kill handler, this also runs when closing the panel cuts the opening short,
        // so the flag doesn't stay set.
        opening = false;
        UpdateInput();
      });

  // The last spin left the disc turned to its prize. The two turns below and the next spin both
  // count from 0, with the first slot at the top.
  wheel->SetLocalRotation({});
  tween::LocalRotate(wheel, {0, 0, 720}, kOpeningSeconds, tween::RotateMode::AddedLocal)
      .Ease(Ease::OutBack)
      .RealTime()
      .Id(wheelTweensID)
      .OnComplete(this, [this] { wheel->SetLocalRotation({}); });
}

void WheelOfFortune::FillSlots() {
  // Slot i shows prize i, and the angle in OnWheelStart relies on that order. A disc with more
  // slots than prizes makes at() throw.
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i]->Init(cloneWheelData.wheelSlots.at(i));
}

std::vector<engine::Ref<engine::SceneObject>> WheelOfFortune::SpinButtons() const {
  std::vector buttons{freeSpinButton, spinAdButton};
  if (spinTicketButton) buttons.push_back(spinTicketButton);
  return buttons;
}

void WheelOfFortune::UpdateInput() {
  canvasGroup->interactable = !opening && !awaitingAutomaticSpin && !spinning;
}

void WheelOfFortune::FreeSpin() {
  awaitingAutomaticSpin = false;
  OnWheelStart();
  ReportEvent("spin_free_spin");
  freeSpinButton->SetActive(false);
}

void WheelOfFortune::WheelRewardAd() {
  const auto onComplete = [this](RewardedAdResult result, ActivationFieldType) {
    if (result != RewardedAdResult::Succeeded) return;
    ReportEvent("spin_rw_btn");
    OnWheelStart();
  };
  ActionManager::ShowRewardedAd({}, {this, onComplete}, /*useADTicketIfAvailable=*/false);
}

void WheelOfFortune::ExitButton() {
  ReportEvent("spin_panel_close");
  ActionManager::OnSpinPanelStatusChanged(CallbackStatus::Complete, false);
}

void WheelOfFortune::OnWheelStart() {
  spinning = true;
  UpdateInput();
  // The buttons stop pulsing for the length of the spin; GivePrize sets them going again.
  tween::Pause(buttonTweenID);

  // The spin counts from now, and so the prize is owed from now.
  const int index = DrawSlot();
  const WheelSlotInfo prize = cloneWheelData.wheelSlots[index];
  const auto owed = OwedRewards::Record(prize.Currency(), prize.amount);
  // Raised only after DrawSlot, which uses the old count as its index into the designated prizes.
  // From here on HasFirstSpin is false.
  PrefManager::SetAllTimeSpinCount(SaturatingAdd(PrefManager::AllTimeSpinCount(), 1));

  // The last spin's count would otherwise differ from the first angle's 0 and sound a tick at
  // once.
  slotsPassed = 0;

  // Slot 2 gives (2 + 80) * 45 = 3690 degrees: ten turns and 90 degrees more, which brings the
  // third slot to the top.
  const float degrees = static_cast<float>(index + kSlotsBeforePrize) * kSlotDegrees;
  const auto turn = [this](float angle) {
    wheel->SetLocalEulerAngles({0, 0, angle});
    MoveFlapper(angle);
  };
  tween::Value(this, 0.f, degrees, kSpinSeconds, turn).RealTime().OnComplete(this, [this, prize, owed] {
    tween::LocalRotate(indicator, Vec3(0), 0.25f).Ease(Ease::Linear).RealTime();
    GivePrize(prize, owed);
  });
}

int WheelOfFortune::DrawSlot() const {
  const auto& prizes = cloneWheelData.wheelSlots;
  // A negative count is taken as 0; converted as it is, it would become a huge number and skip the
  // designated prizes.
  const auto spins = static_cast<std::size_t>(std::max(0, PrefManager::AllTimeSpinCount()));
  if (spins < designatedOrderPrizes.size()) {
    // The first slot of the designated type wins. If the wheel has no such slot, the spin falls
    // through to the weighted draw.
    const auto slot = std::ranges::find(prizes, designatedOrderPrizes[spins], &WheelSlotInfo::wheelSlotType);
    if (slot != prizes.end()) return static_cast<int>(slot - prizes.begin());
  }
  return cloneWheelData.SlotForRoll(engine::random::Range(0, cloneWheelData.totalChance));
}

void WheelOfFortune::MoveFlapper(float wheelDegrees) {
  // The flapper leans further as a slot goes by and springs back at its edge: at 100 degrees, two
  // slots have passed and it stands at -10.
  indicator->SetLocalEulerAngles({0, 0, -std::fmod(wheelDegrees, kSlotDegrees)});
  const auto passed = static_cast<int>(wheelDegrees / kSlotDegrees);
  // Stores the new count and compares the old one, so a frame that crosses several slots still
  // sounds a single tick.
  if (std::exchange(slotsPassed, passed) != passed)
    ActionManager::PlayAudio(SoundType::SpinTick, true, nullptr);
}

void WheelOfFortune::GivePrize(const WheelSlotInfo& info, OwedRewards::Token owed) {
  BroventGames::Log::Message(info.amount);
  tween::Play(buttonTweenID);
  spinning = false;
  UpdateInput();

  ReportEvent((info.IsMoney() ? "spin_money_" : "spin_ticket_won_") + std::to_string(info.amount));
  MoneyParticle::Instance()->FlyOwed(
      owed, info.Currency(), info.amount,
      {.from = indicator->Position(), .scaleFactor = info.IsMoney() ? 25.f : 17.f});
  // The opening showed just one button, and a free spin has hidden that one, so the ad button has
  // to be switched on for the next spin.
  spinAdButton->SetActive(true);
}
