#pragma once

#include <memory>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time, in real time and without a position. Disabling it stops it.
/// The fields may change while it plays; a new clip counts from the next `Play`.
class AudioSource final : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  AudioBus bus = AudioBus::Effects;
  float volume = 1;
  float pitch = 1;  ///< 2 is an octave higher and half as long.
  bool loop = false;
  bool playOnAwake = false;  ///< Plays whenever it is enabled.

  /// From the beginning. Nothing happens without a clip, or while it is disabled.
  void Play();
  void Stop();

  /// Follows the engine's clock, so the answer is the same with and without a sound device.
  bool IsPlaying() const;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
};

}  // namespace engine
