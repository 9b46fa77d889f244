#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

/// Where sound comes out: a fixed number of voices, each of which plays one plain clip at a time. A voice
/// that is stopped, or started again while it sounds, fades out within `kFadeSeconds` instead of stopping
/// dead, and is free again at once.
class AudioOutput {
 public:
  static constexpr int kVoices = 24;
  static constexpr float kFadeSeconds = 0.005f;

  struct Tone {
    float gain = 1;  ///< May be above 1.
    float pitch = 1;
    bool loop = false;

    bool operator==(const Tone&) const = default;
  };

  virtual ~AudioOutput() = default;

  /// Whether the clip could start without a wait for its samples. Asking sets them in hand.
  virtual bool Prepare(const std::shared_ptr<const AudioClip>&) { return true; }

  /// Plays a clip from `offset` seconds into it, in place of what the voice was playing.
  virtual void Start(int voice, const std::shared_ptr<const AudioClip>& clip, float offset, Tone tone) = 0;
  virtual void Adjust(int voice, Tone tone) = 0;
  virtual void Stop(int voice) = 0;
};

/// The machine's default sound device; null when there is none.
std::unique_ptr<AudioOutput> OpenDeviceOutput();

}  // namespace engine
