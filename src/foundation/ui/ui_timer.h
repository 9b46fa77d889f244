#pragma once

#include "engine/core/delegate.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// A countdown: a fill that empties, and a number that pulses as it counts down.
class UITimer : public engine::Component {
 public:
  engine::Ref<engine::Image> timerFillImage;
  engine::Ref<engine::Text> timerCounterText;
  engine::Action<> OnTimerStarted;
  engine::Action<> OnTimerCompleted;

  /// Counts `cooldown` seconds of game time, or of real time, in place of a countdown that is running.
  virtual void StartTimer(int cooldown, bool inDependentUpdateTime = false);

  /// The countdown does not complete, and the number stays as it is.
  void StopTimer();

  /// Pauses or resumes the countdown.
  void ControlTimerStatus(bool pause);

  /// Called when the fill is empty; raises `OnTimerCompleted`.
  virtual void TimerCompleted();

 private:
  void ShowSeconds(int seconds);
  void Pulse(bool realTime);

  int shownSeconds = 0;
  engine::Vec3 defaultTextScale{1};
};
