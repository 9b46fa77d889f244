#pragma once

#include <memory>
#include <vector>

#include "engine/tween/motion.h"

namespace engine::detail {

class RunningTween;

/// The motion of a sequence: it drives its members' clocks.
class Timeline final : public Motion {
 public:
  double length = 0;
  double lastAppendedAt = 0;
  bool notify = true;  ///< Whether `Apply` runs the members' callbacks.

  /// The member's delay is added to `time`.
  void Insert(double time, std::shared_ptr<RunningTween> tween);

  void Begin(bool, std::optional<TweenValue>) override {}
  void Apply(double progress) override { Seek(progress * length, notify); }

  /// Plays out to the end or the start of the line; with `wrap`, then jumps silently to the other.
  void EndPass(bool atEnd, bool wrap, bool notifyMembers);

  void SetPaused(bool paused);
  void KillMembers();

 private:
  struct Member {
    double start;
    std::shared_ptr<RunningTween> tween;
  };

  void Seek(double time, bool notifyMembers);

  std::vector<Member> members;  ///< By ascending start.
  double position = 0;
};

}  // namespace engine::detail
