/*
 * Shows or hides the start button, and turns one press into the tutorial step that is due and then
 * the start of the run. The event handlers store what they learn in two flags, and
 * `RefreshVisibility` works the result out again from those flags and the run's state, so the gift
 * and room events may come in either order. A merge step that cannot start yet is left waiting on
 * a subscription that outlasts the press.
 */
#include "gameplay/hud/play_button.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/lockable_room.h"
#include "foundation/state/pref_manager.h"
#include "foundation/ui/pulse.h"

namespace tween = engine::tween;

namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f;
constexpr int kTutorialFinishedIndex = 999;

}  // namespace

void PlayButton::OnCreate() {
  ActionManager::DailyGiftPanelStateCompleted.Add(this, &PlayButton::OnDailyGiftPanelStateCompleted);
  ActionManager::OnActiveCollectionRoomChanged.Add(this, &PlayButton::OnActiveCollectionRoomChanged);
  Object().GetComponent<engine::Button>()->clicked.Add(this, &PlayButton::OnButtonClicked);
  RefreshVisibility();
}

void PlayButton::OnPointerDown(const engine::PointerEvent&) {
  // A press can reach this both as a pointer event and as the button's click. Whichever comes
  // second finds the run started and stops here.
  if (GameManager::Instance().IsGameStarted()) return;
  // Jumps the pulse to its end, so that it does not go on scaling a button that is about to hide.
  tween::Complete(HashCode());
  PlayTutorial();
  GameManager::Instance().GameStart();
  RefreshVisibility();
}

void PlayButton::OnDailyGiftPanelStateCompleted() {
  // `std::exchange` returns the old flag, so a repeated signal neither refreshes nor pulses again.
  if (std::exchange(giftStepOver, true)) return;
  RefreshVisibility();
  Pulse(Transform(), kPulseScale, kPulseSeconds).Ease(engine::Ease::OutBack).Id(HashCode());
}

void PlayButton::OnActiveCollectionRoomChanged(int roomIndex) {
  roomLocked = ActionManager::GetCollectionRoom(roomIndex)->IsLockedRoom();
  RefreshVisibility();
}

void PlayButton::RefreshVisibility() {
  Object().SetActive(giftStepOver && !roomLocked && !GameManager::Instance().IsGameStarted());
}

void PlayButton::PlayTutorial() {
  using enum TutorialStepType;
  if (ActionManager::AllTutorialsCompleted()) return;

  switch (const TutorialStepType step = ActionManager::CurrentTutorial()) {
    case AddWagon:
      // A merge that is already possible skips the add step: with the tutorial at `AddWagon` and
      // two wagons ready to merge, `MergeWagon` starts.
      return ActionManager::OnTutorialStepStarted(ActionManager::HasMergeableWagon() ? MergeWagon : AddWagon);
    case MergeWagon:
      if (ActionManager::HasMergeableWagon()) return ActionManager::OnTutorialStepStarted(step);
      return ActionManager::IncrementButtonProcessCompleted.Add(this,
                                                                &PlayButton::StartMergeStepOncePossible);
    case AddMoreWagon:
    case AutoTap:
      return ActionManager::OnTutorialStepStarted(step);
    default:
      // A step that the run's start does not handle ends the whole tutorial; the index is stored
      // before listeners hear of it.
      PrefManager::SetTutorialIndex(kTutorialFinishedIndex);
      ActionManager::OnAllTutorialsCompleted();
  }
}

void PlayButton::StartMergeStepOncePossible(IncrementButtonType completed) {
  // Other buttons, and added wagons that still allow no merge, leave the subscription waiting.
  if (completed != IncrementButtonType::AddWagon || !ActionManager::HasMergeableWagon()) return;
  // Unsubscribing first keeps a later purchase from starting the step again.
  ActionManager::IncrementButtonProcessCompleted.Remove(this, &PlayButton::StartMergeStepOncePossible);
  ActionManager::OnTutorialStepStarted(TutorialStepType::MergeWagon);
}
