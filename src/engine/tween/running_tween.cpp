/*
 * Runs a tween's clock and turns time into progress for its motion. Advance drives a tween by
 * elapsed seconds and Follow by a sequence's time; both end in MoveTo, as do GoTo and Complete.
 * MoveTo sets the clock, then the target, and then runs callbacks. Since a callback may pause or
 * end the tween, those flags are checked again after callbacks before work goes on.
 */
#include "engine/tween/running_tween.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/time.h"
#include "engine/tween/timeline.h"

namespace engine::detail {

// The timeline is found through the motion member, which must therefore be declared before it.
// Durations within the tolerance become exactly 0, the value that the divisions by duration are
// guarded against.
RunningTween::RunningTween(Owner owner, std::unique_ptr<Motion> ownMotion, double duration)
    : owner(owner),
      motion(std::move(ownMotion)),
      timeline(dynamic_cast<Timeline*>(motion.get())),
      duration(duration > time::kTolerance ? duration : 0) {}

double RunningTween::TotalDuration() const {
  if (duration == 0) return 0;
  return passes == kEndless ? std::numeric_limits<double>::infinity() : duration * passes;
}

long RunningTween::PassesAt(double time) const {
  if (duration == 0) return 0;
  // The tolerance counts a pass as done when summed frame times fall just short of its end.
  return static_cast<long>((time + time::kTolerance) / duration);
}

double RunningTween::Position() const {
  if (IsAtEnd()) return duration;
  return std::max(0.0, elapsed - static_cast<double>(CompletedPasses()) * duration);
}

double RunningTween::ProgressAt(double time) const {
  const bool atEnd = time >= TotalDuration();
  // The very end belongs to the last pass at fraction 1, not to a new pass at 0. Three passes of 2
  // seconds at time 6 give pass 2; with two yoyo passes it is pass 1, which runs backwards and so
  // ends at 0.
  const long pass = atEnd ? std::max(passes, 1) - 1 : PassesAt(time);
  double fraction = atEnd ? 1 : std::max(0.0, time / duration - static_cast<double>(pass));
  if (loop == Loop::Yoyo && pass % 2 == 1) fraction = 1 - fraction;

  double progress = ease == Ease::Linear ? fraction : Eased(ease, static_cast<float>(fraction), overshoot);
  // Halfway through the third pass, a linear ease gives 2.5, and the motion carries on past its
  // end.
  if (loop == Loop::Incremental) progress += static_cast<double>(pass);
  return reversed ? 1 - progress : progress;
}

template <class Work>
void RunningTween::TouchTarget(Work work) {
  if (ended || !owner.MayRun()) return;
  try {
    work();
  } catch (...) {
    ReportCurrentException("tween");
    Kill();
  }
}

void RunningTween::Begin(std::optional<TweenValue> start) {
  if (!std::exchange(begun, true)) TouchTarget([&] { motion->Begin(relative, start); });
}

void RunningTween::BeginFrom(std::optional<TweenValue> start) {
  reversed = !start;
  Begin(start);
  TouchTarget([&] { motion->Apply(reversed ? 1 : 0); });
}

void RunningTween::Show(double time) {
  TouchTarget([&] { motion->Apply(ProgressAt(time)); });
}

void RunningTween::Start() {
  if (std::exchange(started, true)) return;
  Begin();
  if (!ended) onStart();
  if (!ended && !paused) onPlay();
}

void RunningTween::MoveTo(double time, bool notify) {
  const double total = TotalDuration();
  const long passesBefore = CompletedPasses();
  elapsed = time >= total - time::kTolerance ? total : std::max(0.0, time);
  const long crossed = CompletedPasses() - passesBefore;

  if (timeline && crossed != 0 && !IsAtEnd()) {
    // Tells at which end of the line the pass being left finishes. A yoyo's even passes run
    // forwards, so going on from pass 0 leaves at the end, and going on from pass 1 leaves at the
    // start.
    const bool leftAtEnd = loop == Loop::Yoyo ? (passesBefore % 2 == 0) == (crossed > 0) : crossed > 0;
    // Members play out the pass being left before Show places them in the new one; otherwise their
    // last values and callbacks would be skipped.
    timeline->EndPass(leftAtEnd, loop != Loop::Yoyo, notify);
  }
  if (timeline) timeline->notify = notify;
  Show(elapsed);

  if (!notify) return;
  if (!ended) onUpdate();
  // One long frame may cross several passes, and each gets its call unless a callback ends the
  // tween.
  for (long i = std::abs(crossed); i > 0 && !ended; --i) onStepComplete();
}

void RunningTween::Advance(double seconds) {
  seconds *= timeScale;
  if (paused || seconds <= 0) return;
  if (delay > 0) {
    delay -= seconds;
    if (delay > time::kTolerance) return;
    // Time left over from the delay goes into playing: 0.25 seconds against a delay of 0.1 moves
    // the clock by 0.15.
    seconds = std::max(0.0, -std::exchange(delay, 0));
  }

  Start();
  if (ended || paused) return;
  MoveTo(elapsed + (backwards ? -seconds : seconds), true);
  if (backwards) {
    // Back at its start the tween pauses instead of ending, so it can be played again.
    if (elapsed <= 0) SetPaused(true);
  } else if (IsAtEnd()) {
    End(true);
  }
}

void RunningTween::Preview(double seconds) {
  // Sequences are left out because applying a timeline moves its members' clocks.
  if (!started || paused || timeline) return;
  Show(std::max(0.0, elapsed + seconds * timeScale * (backwards ? -1 : 1)));
}

void RunningTween::Follow(double time, bool notify) {
  if (ended || !owner.MayRun()) return;
  const bool before = time < -time::kTolerance;
  const bool after = time >= TotalDuration() - time::kTolerance;

  // Outside its own span it leaves the target to the other members.
  if (before && elapsed == 0 && !followedToEnd) return;
  if (after && followedToEnd) return;

  if (notify) {
    Start();
  } else {
    Begin();
  }
  // Set before MoveTo and cleared when the sequence goes back, so a member completes once per
  // visit to its end. For a member of no length, whose clock stays at 0, this flag alone tells
  // whether it has played.
  followedToEnd = after;
  MoveTo(time, notify);
  if (after && notify && !ended) onComplete();
}

void RunningTween::GoTo(double time) {
  delay = 0;
  Begin();
  MoveTo(time, false);
}

void RunningTween::SetPaused(bool value) {
  if (ended || std::exchange(paused, value) == value) return;
  if (paused) {
    onPause();
  } else if (started) {
    onPlay();
  }
  if (timeline) timeline->SetPaused(paused);
}

void RunningTween::Complete() {
  if (!owner.Exists()) return Kill();
  if (std::exchange(completing, true)) return;
  if (passes == kEndless) {
    // An endless tween gets a finite end, that of its current pass. A yoyo is rounded up to an
    // even count, so it finishes where it began: 2 passes done give 3, then 4.
    passes = static_cast<int>(CompletedPasses()) + 1;
    if (loop == Loop::Yoyo) passes += passes % 2;
  }
  Start();
  if (!ended) MoveTo(TotalDuration(), true);
  End(true);
}

// A kill from a callback during Complete still counts as completion, so onComplete runs before
// onKill.
void RunningTween::Kill() { End(completing); }

void RunningTween::End(bool completed) {
  if (std::exchange(ended, true)) return;
  Expire();
  if (timeline) timeline->KillMembers();
  if (completed) onComplete();
  onKill();
}

}  // namespace engine::detail
