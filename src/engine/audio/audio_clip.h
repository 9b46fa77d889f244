#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A mono sound of a known length, shared as `std::shared_ptr<const AudioClip>`. Its samples are made when
/// they are first heard, so a clip costs nothing at start-up or on a machine without sound.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  /// Fills in the whole clip, which starts out silent, with values from -1 to 1. A loop's generator runs on a
  /// thread of its own, so it must touch nothing of the game.
  using Generator = std::function<void(std::span<float> samples)>;

  AudioClip(std::string name, float seconds, Generator generator);

  const std::string& Name() const { return name; }

  /// Seconds at pitch 1.
  float Length() const { return length; }

  std::span<const float> Samples() const;

 private:
  std::string name;
  float length;
  Generator generator;
  mutable std::vector<float> samples;
};

}  // namespace engine
