#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "foundation/framework/audio_container.h"
#include "foundation/framework/free_list.h"
#include "foundation/framework/scriptable_base.h"

namespace BroventGames {

/// A pooled audio source and the sound that it plays.
struct AudioPool {
  engine::Ref<engine::AudioSource> sound;
  SoundType audioType = SoundType::Default;
};

/// Plays sounds on pooled sources. A source comes back half a second after its clip has played,
/// in game time unless the sound is `realTime`.
/// A type without an entry or a clip plays nothing and gives no source. No parent means the pool's holder.
class AudioManager final : public ScriptableBase {
 public:
  std::vector<AudioContainer> sounds;  ///< The first of each type counts.

  /// Starts with no sources, and answers `GetAudioSource`, `PlayAudio` and `GetRandomPitchValue` on the hub.
  void Initialize() override;

  /// At whatever pitch the source has.
  void PlayAudio(SoundType type, bool playOnAwake, engine::Ref<engine::Transform> parent = {});

  /// At a random pitch.
  engine::Ref<engine::AudioSource> PlayAudioDelegate(SoundType soundType, bool returnToPool = true,
                                                     engine::Ref<engine::Transform> parent = {});

  /// An active source for the caller to start.
  engine::Ref<engine::AudioSource> GetAudio(SoundType type, bool playOnAwake,
                                            engine::Ref<engine::Transform> parent = {},
                                            bool returnPoolOnComplete = true);

  /// Harmless for a source that is free already.
  void ReturnToPool(AudioPool entry);

  /// 1 for a type without an entry.
  float GetRandomPitchValue(SoundType type) const;

  /// Null for a type without an entry.
  const AudioContainer* GetAudioData(SoundType type) const;

 private:
  engine::AudioSource& TakeSource(const AudioContainer& sound);

  FreeList<SoundType> audioPool;
};

}  // namespace BroventGames

using BroventGames::AudioManager;
using BroventGames::AudioPool;
