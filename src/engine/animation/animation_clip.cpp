/*
 * Describes motion as tracks, each a function from clip time, 0 to 1, to an offset for one channel
 * of one part. The keyed methods end in AddKeys and the waves in AddWave, and the builder methods
 * return the clip for chaining. Animator samples the tracks and sums them into a PoseOffset for
 * each part.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

AnimationClip::AnimationClip(std::string clipName, float seconds)
    : name(std::move(clipName)), seconds(seconds) {
  // Written as a negation so that NaN is refused too. Animator divides by this length.
  if (!(seconds > 0)) throw std::invalid_argument("The clip " + name + " has no length");
}

AnimationClip& AnimationClip::Looping() {
  looping = true;
  return *this;
}

AnimationClip& AnimationClip::Move(Ref<Transform> part, std::vector<Key> offsets) {
  return AddKeys(part, Channel::Position, std::move(offsets));
}

AnimationClip& AnimationClip::Turn(Ref<Transform> part, std::vector<Key> degrees) {
  return AddKeys(part, Channel::Rotation, std::move(degrees));
}

AnimationClip& AnimationClip::Scale(Ref<Transform> part, std::vector<Key> factors) {
  return AddKeys(part, Channel::Scale, std::move(factors));
}

AnimationClip& AnimationClip::Bob(Ref<Transform> part, Vec3 offset, int cycles, float phase) {
  return AddWave(part, Channel::Position, offset, cycles, phase);
}

AnimationClip& AnimationClip::Swing(Ref<Transform> part, Vec3 degrees, int cycles, float phase) {
  return AddWave(part, Channel::Rotation, degrees, cycles, phase);
}

AnimationClip& AnimationClip::Breathe(Ref<Transform> part, Vec3 amount, int cycles, float phase) {
  return AddWave(part, Channel::Scale, amount, cycles, phase);
}

AnimationClip& AnimationClip::Spin(Ref<Transform> part, Vec3 degrees) {
  // AddKeys supplies the start at rest. The degrees are blended before they become a rotation, so
  // 360 makes a full turn; in a looping clip, anything but whole turns jumps at the seam.
  return Turn(part, {{1, degrees, Ease::Linear}});
}

AnimationClip& AnimationClip::Event(float time, Action<> event) {
  time = std::clamp(time, 0.f, 1.f);
  // Inserting after equal times keeps events of the same moment in the order they were added.
  events.insert(std::ranges::upper_bound(events, time, {}, &TimedEvent::time), {time, std::move(event)});
  return *this;
}

AnimationClip& AnimationClip::SpeedFrom(std::string parameter) {
  speedParameter = std::move(parameter);
  return *this;
}

AnimationClip& AnimationClip::AddKeys(Ref<Transform> part, Channel channel, std::vector<Key> keys) {
  std::ranges::stable_sort(keys, {}, &Key::time);
  // Rest is 1 for a scale and 0 for the other channels, which is what the bool converts to. A list
  // without keys becomes a track that stays at rest.
  if (keys.empty() || keys.front().time > 0) keys.insert(keys.begin(), {0, Vec3(channel == Channel::Scale)});
  // Ends on the first value, so a loop closes without a jump.
  if (keys.back().time < 1) keys.push_back({1, keys.front().value});

  tracks.push_back({part, channel, [keys = std::move(keys)](float time) {
                      // The first key later than `time`, so the span below is never zero, even if
                      // two keys share a time; such a pair makes a sudden step. With 0 at 0 and
                      // -140 at 0.4, time 0.2 is halfway and InOutSine gives -70.
                      const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
                      if (next == keys.end()) return keys.back().value;
                      const Key& previous = next[-1];
                      const float within = (time - previous.time) / (next->time - previous.time);
                      return glm::mix(previous.value, next->value, Eased(next->ease, within));
                    }});
  return *this;
}

AnimationClip& AnimationClip::AddWave(Ref<Transform> part, Channel channel, Vec3 amplitude, int cycles,
                                      float phase) {
  const Vec3 rest(channel == Channel::Scale);
  tracks.push_back({part, channel, [=](float time) {
                      // Whole cycles bring the sine back to its starting value at time 1, so a
                      // loop has no seam. A phase of 0.5 flips the sign.
                      return rest +
                             amplitude * std::sin(2 * kPi * (time * static_cast<float>(cycles) + phase));
                    }});
  return *this;
}

void AnimationClip::Track::AddTo(PoseOffset& offset, float time) const {
  const Vec3 value = valueAt(time);
  // Adds to what earlier tracks left: scales of 0.86 and 0.5 give 0.43. Rotations multiply, so the
  // order of the tracks matters for them.
  switch (channel) {
    case Channel::Position:
      offset.position += value;
      break;
    case Channel::Rotation:
      offset.rotation *= Euler(value);
      break;
    case Channel::Scale:
      offset.scale *= value;
      break;
  }
}

}  // namespace engine
