/*
 * Offers a revive for as long as a timer runs. Enabling the panel starts the countdown and the
 * icon's pulse, and disabling it stops the countdown. Both buttons end in `Revive`, the gem button
 * after paying, while a timer that runs out hands over to the fail panel.
 */
#include "gameplay/level/revive_panel.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/constant_utils.h"
#include "foundation/state/pref_manager.h"

namespace tween = engine::tween;

namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.4f;

}  // namespace

void RevivePanel::OnCreate() {
  reviveDiamondButtonTMP->text = std::to_string(revivePrice);
  reviveTimer->OnTimerCompleted.Add(this, &RevivePanel::OnReviveTimerCompleted);
  reviveRWButton->clicked.Add(this, &RevivePanel::Revive);
  reviveDiamondButton->clicked.Add(this, &RevivePanel::ReviveForGems);
}

void RevivePanel::OnEnable() {
  // Ends a pulse left from an earlier showing; its `OnKill` puts the scale back to 1, where the
  // new one starts.
  tween::Kill(medkitTR->HashCode());
  tween::Scale(medkitTR, kPulseScale, kPulseSeconds)
      .Ease(engine::Ease::OutQuart)
      .Loops(engine::kEndless, engine::Loop::Yoyo)
      .RealTime()
      .Id(medkitTR->HashCode())
      .OnKill(medkitTR, [icon = medkitTR] { icon->SetLocalScale(engine::Vec3(1)); });
  // Independent of the time scale, like the pulse, so that it counts down even while the game is
  // paused.
  reviveTimer->StartTimer(reviveSeconds, /*inDependentUpdateTime=*/true);
}

void RevivePanel::OnDisable() { reviveTimer->StopTimer(); }

void RevivePanel::OnReviveTimerCompleted() {
  Object().SetActive(false);
  ReviveTimerCompletedCallback(PanelType::GameFailPanel);
}

void RevivePanel::ReviveForGems() {
  // Having exactly the price is enough: at a price of 50, 50 gems pay and 49 bring the message.
  if (PrefManager::GetGem() < revivePrice)
    return ActionManager::ShowToastMessage(ConstantUtils::NO_CURRENCY_GEM);
  PrefManager::ChangeGem(-revivePrice);
  Revive();
}

void RevivePanel::Revive() {
  // Stopped before the event goes out, so that the countdown cannot run out into the fail panel
  // after a revive.
  reviveTimer->StopTimer();
  ActionManager::OnRevive();
}
