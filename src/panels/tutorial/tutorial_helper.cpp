/*
 * Moves the tutorial along as upgrades complete, and starts the brick step when a collection room
 * comes into focus. The upgrade listener compares the button type with the current step; an added
 * wagon leads to a short wait, a check for a mergeable pair, another wait and then the merge step.
 * Both waits share one timer, so a new one replaces the old, and the end of a run cancels either.
 * The listener is off while the merge step is pending.
 */
#include "panels/tutorial/tutorial_helper.h"

#include "engine/scene/scene_object.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/constant_utils.h"
#include "foundation/state/pref_manager.h"
#include "panels/tutorial/tutorial_target.h"
#include "platform/services.h"

namespace {

using Step = TutorialStepType;

constexpr float kWagonCheckDelay = 0.1f;
constexpr float kMergeStepDelay = 2.25f;

bool IsBrickStepDue() {
  return platform::Current().preferences.GetInt(ConstantUtils::PKEY_EXTRA_BRICK) == 0 &&
         PrefManager::GetLevel() == RemoteManager::Instance().RoomTutorialLevel();
}

void Advance(Step completed, Step next) {
  ActionManager::OnTutorialStepCompleted(completed);
  ActionManager::OnTutorialStepStarted(next);
}

}  // namespace

void TutorialHelper::OnCreate() {
  if (IsBrickStepDue())
    ActionManager::CollectionRoomFocused.Add(this, &TutorialHelper::OnCollectionRoomFocused);
}

void TutorialHelper::OnStart() {
  WatchUpgrades(!ActionManager::AllTutorialsCompleted());
  ActionManager::StartTutorialWithDelay.Add(this, [](Step, float) {});
  ActionManager::OnTutorialStepStarted.Add(this, &TutorialTarget::GuaranteePrice);
  ActionManager::GameEnd.Add(this, [this](bool) { std::exchange(waitForTime, {}).Abort(); });
}

void TutorialHelper::OnCollectionRoomFocused(int) {
  // By the next frame the strip has skipped to the stored room, and the star panel has taken its place.
  Run::AfterRealtime(0, {this, &TutorialHelper::StartBrickStep});
}

void TutorialHelper::StartBrickStep() {
  const auto starPanel = TutorialTarget::Of(TutorialExtraStepType::BrickArea);
  // Several focus events can each schedule this call before the first one runs; the stored flag
  // then turns the later ones away.
  if (!IsBrickStepDue() || !starPanel->Object().ActiveInHierarchy()) return;
  ActionManager::OnExtraTutorialStepStarted(TutorialExtraStepType::BrickArea);
  ActionManager::CollectionRoomFocused.RemoveAll(this);
  platform::Current().preferences.SetInt(ConstantUtils::PKEY_EXTRA_BRICK, 1);
}

void TutorialHelper::WatchUpgrades(bool watch) {
  auto& completed = ActionManager::IncrementButtonProcessCompleted;
  // Removing first keeps a single registration, however often watching is turned on.
  completed.RemoveAll(this);
  if (watch) completed.Add(this, &TutorialHelper::OnIncrementButtonProcessCompleted);
}

void TutorialHelper::OnIncrementButtonProcessCompleted(IncrementButtonType type) {
  const Step step = ActionManager::CurrentTutorial();
  if (type == IncrementButtonType::AddWagon && step == Step::AddWagon) {
    After(kWagonCheckDelay, &TutorialHelper::CheckFirstWagons);
  } else if (type == IncrementButtonType::AddWagon && step == Step::AddMoreWagon) {
    Advance(Step::AddMoreWagon, Step::AutoTap);
  } else if (type == IncrementButtonType::Merge && step == Step::MergeWagon) {
    WatchUpgrades(false);
    Advance(Step::MergeWagon, Step::AddMoreWagon);
  }
}

void TutorialHelper::CheckFirstWagons() {
  // Watching goes on in this case, so the next added wagon repeats the check.
  if (!ActionManager::HasMergeableWagon()) return;
  ActionManager::OnTutorialStepCompleted(Step::AddWagon);
  // AddWagon stays the current step until another starts, so a wagon added during the wait could
  // otherwise complete it a second time.
  WatchUpgrades(false);
  After(kMergeStepDelay, &TutorialHelper::StartMergeStep);
}

void TutorialHelper::StartMergeStep() {
  // The pair may have been merged during the wait. The manager ignores this completion, as
  // MergeWagon is not its current step; starting AddMoreWagon moves the stored index on.
  if (!ActionManager::HasMergeableWagon()) return Advance(Step::MergeWagon, Step::AddMoreWagon);
  ActionManager::OnTutorialStepStarted(Step::MergeWagon);
  WatchUpgrades(true);
}

void TutorialHelper::After(float seconds, void (TutorialHelper::*then)()) {
  waitForTime.Abort();
  waitForTime = Run::After(seconds, {this, then});
}
