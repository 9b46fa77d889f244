#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"

namespace engine::audio::detail {

/// Keeps the time of every playing source and lends the output's voices to those that matter most: loops
/// first, then the newest sounds. One that loses its voice plays on unheard.
///
/// It also keeps the sum of the voices below full scale, however many there are: from each voice's gain and
/// the peaks of its clip over the next `kLookAhead`, step by step, it knows the loudest that they could add
/// up to, and when that is above `kHeadroom` it turns them all down together, at once, and back up over
/// `kRecoverySeconds`. So it touches only moments when loud sounds meet, and never a single sound.
class Mixer final : public Tracked {
 public:
  /// More copies of one clip at once only add up to noise.
  static constexpr int kVoicesPerClip = 8;
  /// The loudest that the voices may add up to: 1.4 dB below full scale, so that what the device does to
  /// the samples on their way out (resampling to its own rate) cannot take a peak past -1 dB.
  static constexpr float kHeadroom = 0.89f;
  static constexpr float kRecoverySeconds = 0.25f;
  /// Seconds of each clip that the sum covers: far more than a frame and the device's delay together, so
  /// that a slow frame is covered too.
  static constexpr double kLookAhead = 0.25;
  static constexpr double kLookAheadStep = 0.01;
  /// Seconds by which the device may start voices earlier or later against each other than they were asked
  /// for: it takes requests a period of its own at a time.
  static constexpr double kDeviceSkew = 0.005;

  float masterVolume = 1;
  std::array<float, 2> busVolumes{1, 1};

  Mixer();
  static Mixer& Get();

  void SetOutput(std::unique_ptr<AudioOutput> value);

  void Play(AudioSource& source);
  void Stop(const AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;

  void Update(double seconds);

  /// The factor by which every voice is turned down now; 1 while the mix is quiet enough.
  float Budget() const { return budget; }

 private:
  struct Playback {
    Ref<AudioSource> source;
    std::shared_ptr<const AudioClip> sound;  ///< The source's clip, which may hold takes.
    std::shared_ptr<const AudioClip> clip;   ///< What is played: the take that was picked.
    double position = 0;                     ///< Seconds into the clip.
    bool begun = false;
    std::optional<int> voice;
    bool sounding = false;  ///< Started on its voice.
    AudioOutput::Tone tone;
  };

  AudioOutput::Tone ToneOf(const Playback& playback) const;
  std::shared_ptr<const AudioClip> PickTake(const std::shared_ptr<const AudioClip>& sound);
  void Advance(Playback& playback, double seconds);
  void Assign(Playback& playback);
  float Loudest() const;
  void Sound(Playback& playback);
  std::optional<int> TakeVoice(const Playback& playback);
  void Silence(Playback& playback);
  void SilenceAll();

  std::unique_ptr<AudioOutput> output;
  std::vector<Playback> playbacks;  ///< Oldest first.
  std::vector<int> freeVoices;      ///< Longest free first, so that the tail of a finished clip is not cut.
  bool inBackground = false;
  float budget = 1;
  RandomGenerator takes{0x7A4E5};  ///< Which take plays is decoration, and never touches the game's dice.
  std::shared_ptr<const AudioClip> lastTake;
};

}  // namespace engine::audio::detail
