#pragma once

#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"

namespace engine {

/// How a part differs from its rest pose.
struct PoseOffset {
  Vec3 position;  ///< Added to the local position.
  Quat rotation;  ///< About the part's own axes.
  Vec3 scale{1};  ///< Multiplies the local scale.
};

/// Keyed motion of an object's parts, as offsets from their rest poses. Times are fractions of the clip's
/// length. Several tracks of one part add up.
///
///     AnimationClip("Attack", 0.9f)
///         .Turn(arm, {{0.4f, {-140, 0, 0}}, {0.55f, {30, 0, 0}, Ease::InQuad}})
///         .Scale(body, {{0.55f, {1.2f, 0.8f, 1.2f}}})
///         .Event(0.55f, {boss, [boss] { boss->Strike(); }});
///
/// A track without a key at 0 starts from rest, and one without a key at 1 ends as it started.
class AnimationClip {
 public:
  struct Key {
    float time = 0;
    Vec3 value;
    Ease ease = Ease::InOutSine;  ///< Of the way to this key.
  };

  AnimationClip(std::string name, float seconds);

  /// Otherwise it plays once and holds its last pose.
  AnimationClip& Looping();

  AnimationClip& Move(Ref<Transform> part, std::vector<Key> offsets);
  AnimationClip& Turn(Ref<Transform> part, std::vector<Key> degrees);
  AnimationClip& Scale(Ref<Transform> part, std::vector<Key> factors);

  // Sine waves about the rest pose, `cycles` of them in the clip. A `phase` of 0.5 gives the other leg.

  AnimationClip& Bob(Ref<Transform> part, Vec3 offset, int cycles = 1, float phase = 0);
  AnimationClip& Swing(Ref<Transform> part, Vec3 degrees, int cycles = 1, float phase = 0);

  /// `amount` is the share by which each axis grows and shrinks.
  AnimationClip& Breathe(Ref<Transform> part, Vec3 amount, int cycles = 1, float phase = 0);

  /// Turns steadily by that much over the clip.
  AnimationClip& Spin(Ref<Transform> part, Vec3 degrees);

  /// Raised each time the clip passes that time; at 1 it is the end event.
  AnimationClip& Event(float time, Action<> event);

  /// Its speed is multiplied by that float parameter of the animator.
  AnimationClip& SpeedFrom(std::string parameter);

  const std::string& Name() const { return name; }
  float Seconds() const { return seconds; }

 private:
  friend class Animator;

  enum class Channel { Position, Rotation, Scale };

  struct Track {
    Ref<Transform> part;
    Channel channel;
    std::function<Vec3(float time)> valueAt;

    void AddTo(PoseOffset& offset, float time) const;
  };

  struct TimedEvent {
    float time;
    Action<> raise;
  };

  AnimationClip& AddKeys(Ref<Transform> part, Channel channel, std::vector<Key> keys);
  AnimationClip& AddWave(Ref<Transform> part, Channel channel, Vec3 amplitude, int cycles, float phase);

  std::string name;
  float seconds;
  bool looping = false;
  std::string speedParameter;
  std::vector<Track> tracks;
  std::vector<TimedEvent> events;  ///< By ascending time.
};

}  // namespace engine
