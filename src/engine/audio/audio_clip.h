#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A mono sound of a known length, shared as `std::shared_ptr<const AudioClip>`. Its samples are made when
/// they are first heard, so a clip costs nothing at start-up or on a machine without sound.
///
/// A clip may instead hold several takes of one sound, of which every play picks one, so that a sound that is
/// heard a thousand times does not tire. Only its takes have samples.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  /// Fills in the whole clip, which starts out silent, with values from -1 to 1. A loop's generator runs on a
  /// thread of its own, so it must touch nothing of the game.
  using Generator = std::function<void(std::span<float> samples)>;
  using Take = std::shared_ptr<const AudioClip>;

  /// `gain` is how many times louder than its samples the clip is heard, whatever plays it: music that is
  /// made for a source turned far down is above 1.
  AudioClip(std::string name, float seconds, Generator generator, float gain = 1);
  /// At least one take; each is a plain clip, heard at this clip's gain.
  AudioClip(std::string name, std::vector<Take> takes);

  const std::string& Name() const { return name; }
  float Gain() const { return gain; }

  /// Seconds at pitch 1; of the longest take.
  float Length() const { return length; }

  /// Empty for a plain clip.
  std::span<const Take> Takes() const { return takes; }

  /// Of a plain clip; makes them on the first call.
  std::span<const float> Samples() const;

  /// The largest magnitude of any sample from `from` to `to` seconds into the clip, found to within a block
  /// of samples, so that a sound that has mostly died away counts for little. Makes the samples.
  float PeakBetween(double from, double to) const;

 private:
  std::string name;
  float length;
  float gain = 1;
  Generator generator;
  std::vector<Take> takes;
  mutable std::vector<float> samples;
  mutable std::vector<float> blockPeaks;
};

}  // namespace engine
