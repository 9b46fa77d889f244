#pragma once

#include <memory>
#include <optional>

#include "engine/tween/motion.h"
#include "engine/tween/tween_handle.h"

namespace engine::detail {

class Timeline;

/// A tween's clock, settings and callbacks. Its handles go empty the moment it ends, but its memory lasts
/// until the next sweep, so any callback may end any tween.
class RunningTween final : public Tracked {
 public:
  const Owner owner;
  const std::unique_ptr<Motion> motion;
  Timeline* const timeline;  ///< The motion, when this is a sequence.

  std::optional<TweenId> label;
  double duration;
  double delay = 0;  ///< What is left of it.
  int passes = 1;
  Loop loop = Loop::Restart;
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  float timeScale = 1;
  UpdateType updateType = UpdateType::Frame;
  bool realTime = false;
  bool relative = false;
  bool backwards = false;
  bool inSequence = false;
  Action<> onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onKill;

  RunningTween(Owner owner, std::unique_ptr<Motion> motion, double duration);

  /// True while it runs on a clock of its own.
  bool IsIndependent() const { return !ended && !inSequence; }
  bool IsPaused() const { return paused; }

  /// Of all passes; infinite for an endless tween.
  double TotalDuration() const;
  long CompletedPasses() const { return PassesAt(elapsed); }
  double Position() const;

  /// Fixes the start and end values, unless that has happened.
  void Begin(std::optional<TweenValue> start = {});

  /// Begins now and shows the first value. Without `start`, the motion runs from its end to its start.
  void BeginFrom(std::optional<TweenValue> start);

  void Advance(double seconds);

  /// Shows the value that many seconds ahead, without moving the clock.
  void Preview(double seconds);

  /// Follows a sequence's clock: `time` is counted from this tween's start, and may lie outside it.
  void Follow(double time, bool notify);

  void GoTo(double time);
  void SetPaused(bool value);
  void Complete();
  void Kill();

 private:
  long PassesAt(double time) const;
  double ProgressAt(double time) const;
  bool IsAtEnd() const { return elapsed >= TotalDuration(); }

  void Start();
  void MoveTo(double time, bool notify);
  void Show(double time);
  void End(bool completed);

  /// An exception from the target's accessors ends the tween, instead of coming back every frame.
  template <class Work>
  void TouchTarget(Work work);

  double elapsed = 0;
  bool begun = false;
  bool started = false;
  bool reversed = false;
  bool paused = false;
  bool followedToEnd = false;
  bool completing = false;
  bool ended = false;
};

}  // namespace engine::detail
