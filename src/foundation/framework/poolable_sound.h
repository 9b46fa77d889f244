#pragma once

#include "engine/audio/audio_source.h"
#include "foundation/framework/audio_container.h"

namespace BroventGames {

/// Silences the pooled audio source on its object while play is paused, unless its sound is `realTime`.
class PoolableSound final : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> source;
  AudioContainer currentSoundContainer;  ///< What the source was made from.

  void Init(const AudioContainer& item);

  /// Goes by the time scale, not by the request: another pause may still be open.
  void OnChangeTimeScaleStatus(bool isStopRequested);

 private:
  void OnFrame() override;
};

}  // namespace BroventGames

using BroventGames::PoolableSound;
