#pragma once

#include <vector>

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "foundation/state/enums.h"

/// Knows which step of the tutorial is due, and stores the progress. Its object carries a canvas group.
class TutorialManager final : public engine::Component {
 public:
  std::vector<TutorialStepType> steps;  ///< In the order of their values: the stored index names the next.

  /// Starts `step` if it is due, completes it on request if it is passed, and fails otherwise.
  void OnPlayTutorial(TutorialStepType step, bool completeIfPassed,
                      engine::Action<TutorialStepType> onStarted, engine::Action<> onFailed);

 private:
  void OnCreate() override;

  bool AllTutorialsCompleted() const;
  void OnTutorialStepStarted(TutorialStepType step);
  void OnTutorialStepCompleted(TutorialStepType step);
  void OnAllTutorialsCompleted();

  TutorialStepType currentStep = TutorialStepType::None;  ///< A completed step stays until the next starts.
  bool hasActiveTutorial = false;
  bool allTutorialsCompleted = false;
};
