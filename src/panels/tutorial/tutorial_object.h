#pragma once

#include "engine/scene/component.h"
#include "foundation/state/enums.h"

/// Base of a component that starts a step of the tutorial by itself, when that step is due.
class TutorialObject : public engine::Component {
 public:
  TutorialStepType stepType = TutorialStepType::None;
  bool controlOnWakeUpOnly = false;                        ///< Tries only when its scene starts.
  TutorialStepType listenedStep = TutorialStepType::None;  ///< Otherwise it tries again after this step.

 protected:
  /// An override calls this first.
  void OnStart() override;
  virtual void OnTutorialStepStarted(TutorialStepType step) = 0;

 private:
  void Play();
  void OnTutorialStepCompleted(TutorialStepType step);
};
