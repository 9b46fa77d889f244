#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"

namespace engine::audio::detail {

/// Keeps the time of every playing source and lends the output's voices to those that matter most: loops
/// first, then the newest sounds. One that loses its voice plays on unheard.
class Mixer final : public Tracked {
 public:
  /// More copies of one clip at once only add up to noise.
  static constexpr int kVoicesPerClip = 8;

  float masterVolume = 1;
  std::array<float, 2> busVolumes{1, 1};

  Mixer();
  static Mixer& Get();

  void SetOutput(std::unique_ptr<AudioOutput> value);

  void Play(AudioSource& source);
  void Stop(const AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;

  void Update(double seconds);

 private:
  struct Playback {
    Ref<AudioSource> source;
    std::shared_ptr<const AudioClip> clip;
    double position = 0;  ///< Seconds into the clip.
    bool begun = false;
    std::optional<int> voice;
    AudioOutput::Tone tone;
  };

  AudioOutput::Tone ToneOf(const AudioSource& source) const;
  void Advance(Playback& playback, double seconds);
  void Sound(Playback& playback);
  std::optional<int> TakeVoice(const Playback& playback);
  void Silence(Playback& playback);
  void SilenceAll();

  std::unique_ptr<AudioOutput> output;
  std::vector<Playback> playbacks;  ///< Oldest first.
  std::vector<int> freeVoices;      ///< Longest free first, so that the tail of a finished clip is not cut.
  bool inBackground = false;
};

}  // namespace engine::audio::detail
