/*
 * Keeps the tutorial's progress as one stored index and answers queries about it. A request to
 * play a step is compared with that index and raises the started or completed event, or fails.
 * This class listens to those same events, so steps started elsewhere are recorded too. Completing
 * the last step raises the final event, which unregisters the progress listeners; the queries
 * stay.
 */
#include "panels/tutorial/tutorial_manager.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "extension/log.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/pref_manager.h"

namespace {

/// Takes the index past any step that a later version may add.
constexpr int kLastStepAdvance = 999;

bool IsCurrent(TutorialStepType step) { return static_cast<int>(step) == PrefManager::GetTutorialIndex(); }
bool IsPassed(TutorialStepType step) { return static_cast<int>(step) < PrefManager::GetTutorialIndex(); }

}  // namespace

void TutorialManager::OnCreate() {
  ActionManager::CurrentTutorial.Set(this, [this] { return currentStep; });
  ActionManager::HasActiveTutorial.Set(this, [this] { return hasActiveTutorial; });
  ActionManager::AllTutorialsCompleted.Set(this, &TutorialManager::AllTutorialsCompleted);
  ActionManager::CheckIsCurrentTutorial.Set(this, &IsCurrent);
  ActionManager::CheckIsPassedTutorial.Set(this, &IsPassed);
  ActionManager::PlayTutorial.Add(this, &TutorialManager::OnPlayTutorial);
  Object().GetComponent<engine::CanvasGroup>()->alpha = 1;

  allTutorialsCompleted = AllTutorialsCompleted();
  // Returning here also keeps an index past the end from reaching the lookup below; a negative one
  // is raised to the first step there.
  if (allTutorialsCompleted) return;
  ActionManager::OnTutorialStepStarted.Add(this, &TutorialManager::OnTutorialStepStarted);
  ActionManager::OnTutorialStepCompleted.Add(this, &TutorialManager::OnTutorialStepCompleted);
  ActionManager::OnAllTutorialsCompleted.Add(this, &TutorialManager::OnAllTutorialsCompleted);
  currentStep = steps[std::max(PrefManager::GetTutorialIndex(), 0)];
}

bool TutorialManager::AllTutorialsCompleted() const {
  // std::ssize keeps this signed; against size() a negative index would convert to a huge number
  // and count as finished.
  return PrefManager::GetTutorialIndex() >= std::ssize(steps);
}

void TutorialManager::OnPlayTutorial(TutorialStepType step, bool completeIfPassed,
                                     engine::Action<TutorialStepType> onStarted, engine::Action<> onFailed) {
  if (AllTutorialsCompleted()) return;
  // With index 2, step 2 starts, step 1 is completed if the caller asked for that, and step 3
  // fails. The caller's action runs before the started event is raised.
  if (IsCurrent(step)) {
    onStarted(step);
    ActionManager::OnTutorialStepStarted(step);
  } else if (completeIfPassed && IsPassed(step)) {
    ActionManager::OnTutorialStepCompleted(step);
  } else {
    onFailed();
  }
}

// With index 1, starting step 3 stores 3, while starting step 0 leaves the index alone, so a start
// never lowers it.
void TutorialManager::OnTutorialStepStarted(TutorialStepType step) {
  hasActiveTutorial = true;
  currentStep = step;
  // A player who got ahead of the hand has skipped a step, and must not come back to it after a quit.
  if (!IsPassed(step)) PrefManager::SetTutorialIndex(static_cast<int>(step));
}

void TutorialManager::OnTutorialStepCompleted(TutorialStepType step) {
  if (step != currentStep) return;
  if (AllTutorialsCompleted()) {
    return ActionManager::OnTutorialStepCompleted.Remove(this, &TutorialManager::OnTutorialStepCompleted);
  }
  // In a list of five, completing the last step takes the index from 4 to 1003.
  PrefManager::ChangeTutorialIndex(step == steps.back() ? kLastStepAdvance : 1);
  hasActiveTutorial = false;
  if (!AllTutorialsCompleted()) return;
  BroventGames::Log::Message("all tutorials completed!");
  allTutorialsCompleted = true;
  ActionManager::OnAllTutorialsCompleted();
}

void TutorialManager::OnAllTutorialsCompleted() {
  currentStep = TutorialStepType::None;
  ActionManager::OnTutorialStepStarted.RemoveAll(this);
  ActionManager::OnTutorialStepCompleted.RemoveAll(this);
  ActionManager::OnAllTutorialsCompleted.RemoveAll(this);
}
