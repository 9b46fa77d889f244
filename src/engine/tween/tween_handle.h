#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_value.h"

namespace engine {

namespace detail {
class RunningTween;
}

enum class Loop {
  Restart,
  Yoyo,         ///< Every second pass runs backwards.
  Incremental,  ///< Each pass goes on from where the last one ended.
};

/// For `Tween::Loops`.
inline constexpr int kEndless = -1;

enum class UpdateType {
  Frame,
  Step,  ///< Advanced with the physics steps, and shown smoothly between them.
};

/// What tweens are killed, completed or paused by: a number (usually a `HashCode`) or a text.
class TweenId {
 public:
  TweenId(int number) : key(static_cast<std::uint32_t>(number)) {}
  TweenId(std::string_view text) : key(std::hash<std::string_view>()(text) | kTextBit) {}
  TweenId(const std::string& text) : TweenId(std::string_view(text)) {}
  TweenId(const char* text) : TweenId(std::string_view(text)) {}

  bool operator==(const TweenId&) const = default;

 private:
  static constexpr std::uint64_t kTextBit = std::uint64_t{1} << 63;

  std::uint64_t key;
};

/// A handle to a tween, which plays whether or not the handle is kept. Once the tween has completed, was
/// killed or has lost its target, the handle is false and every call on it does nothing.
///
/// Unless told otherwise a tween plays once, every frame, in game time, with `Ease::OutQuad`. It reads its
/// start value when it starts to play, after its delay. It never completes inside the call that makes it.
class Tween {
 public:
  Tween() = default;
  explicit Tween(Ref<detail::RunningTween> running) : running(running) {}

  explicit operator bool() const { return static_cast<bool>(running); }

  /// Handles to one tween stay equal after its end.
  bool operator==(const Tween& other) const { return running.Id() == other.running.Id(); }

  // Settings, to be chained right after the tween is made.

  Tween Ease(engine::Ease ease, float overshoot = kDefaultOvershoot) const;
  Tween Delay(float seconds) const;
  Tween Id(TweenId id) const;

  /// The number of passes, or `kEndless`. There and back is two.
  Tween Loops(int passes, Loop loop = Loop::Restart) const;

  /// The end value is an offset from the start value. It must come before `From`.
  Tween Relative() const;

  /// Runs the other way: from the given end value, applied at once, to the value that the target has now.
  Tween From() const;

  /// Starts at this value, applied at once. A single number stands for all axes.
  Tween From(TweenValue start) const;

  /// Ignores the time scale, and so goes on during a pause.
  Tween RealTime(bool realTime = true) const;
  Tween Update(UpdateType type) const;

  // Callbacks, given as `(this, [this] { ... })` or as an `Action`. Each replaces the one before it.

  /// Once, after the delay.
  Tween OnStart(Action<> callback) const;
  Tween OnStart(Owner owner, std::function<void()> call) const { return OnStart({owner, std::move(call)}); }

  /// After `OnStart`, and whenever it is resumed.
  Tween OnPlay(Action<> callback) const;
  Tween OnPlay(Owner owner, std::function<void()> call) const { return OnPlay({owner, std::move(call)}); }

  Tween OnPause(Action<> callback) const;
  Tween OnPause(Owner owner, std::function<void()> call) const { return OnPause({owner, std::move(call)}); }

  /// After each new value.
  Tween OnUpdate(Action<> callback) const;
  Tween OnUpdate(Owner owner, std::function<void()> call) const { return OnUpdate({owner, std::move(call)}); }

  /// At the end of each pass, in either direction; not for passes skipped by `GoTo`.
  Tween OnStepComplete(Action<> callback) const;
  Tween OnStepComplete(Owner owner, std::function<void()> call) const {
    return OnStepComplete({owner, std::move(call)});
  }

  Tween OnComplete(Action<> callback) const;
  Tween OnComplete(Owner owner, std::function<void()> call) const {
    return OnComplete({owner, std::move(call)});
  }

  /// However it ends: killed, completed (after `OnComplete`) or for the loss of its target.
  Tween OnKill(Action<> callback) const;
  Tween OnKill(Owner owner, std::function<void()> call) const { return OnKill({owner, std::move(call)}); }

  // Control. Callbacks run inside these calls.

  void Pause() const;
  void Play() const;
  void PlayForwards() const;

  /// Back at its very start it pauses.
  void PlayBackwards() const;

  /// Jumps to a time counted over all passes, without the delay, and applies the value there.
  void GoTo(double seconds) const;

  /// Its own speed, on top of the game's time scale.
  void SetTimeScale(float scale) const;

  /// Jumps to the end, calls `OnComplete` and is killed. An endless tween ends with its current pass, or
  /// back at its start when it is a yoyo.
  void Complete() const;

  /// Ends it where it stands.
  void Kill() const;

  // These give 0, false or nothing for a tween that has ended.

  bool IsPlaying() const;

  /// The length of one pass.
  double Duration() const;

  /// Seconds into the current pass.
  double Position() const;
  long CompletedPasses() const;

  /// The points with which to draw a path tween's line; a curved segment gets `subdivisions` pieces.
  std::vector<Vec3> PathPoints(int subdivisions) const;

 private:
  friend class Sequence;

  Ref<detail::RunningTween> running;
};

/// A tween that plays others on one time line. They give up their own id, clock and handle control, and keep
/// their ease, delay, loops (not endless) and callbacks. Add them all before the chained settings.
class Sequence : public Tween {
 public:
  /// It ends with its owner.
  explicit Sequence(Owner owner);

  /// After all that is there so far.
  Sequence Append(Tween tween) const;
  Sequence AppendInterval(float seconds) const;

  /// Together with what was appended last.
  Sequence Join(Tween tween) const;
  Sequence Insert(double seconds, Tween tween) const;
};

}  // namespace engine
