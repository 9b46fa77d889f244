/*
 * Asks for its step when the scene starts, and once more shortly after the step it listens for is
 * completed, unless that is switched off.
 */
#include "panels/tutorial/tutorial_object.h"

#include "foundation/framework/run.h"
#include "foundation/state/action_manager.h"

namespace {

constexpr float kReplayDelay = 0.1f;

}  // namespace

void TutorialObject::OnStart() {
  if (ActionManager::AllTutorialsCompleted()) return;
  Play();
  if (controlOnWakeUpOnly) return;
  ActionManager::OnTutorialStepCompleted.Add(this, &TutorialObject::OnTutorialStepCompleted);
}

void TutorialObject::Play() {
  ActionManager::PlayTutorial(stepType, false, {this, &TutorialObject::OnTutorialStepStarted}, {});
}

void TutorialObject::OnTutorialStepCompleted(TutorialStepType step) {
  if (step != listenedStep) return;
  // Unregistering limits this to one retry; the delay puts it after the completion has been
  // handled.
  ActionManager::OnTutorialStepCompleted.Remove(this, &TutorialObject::OnTutorialStepCompleted);
  Run::After(kReplayDelay, {this, &TutorialObject::Play});
}
