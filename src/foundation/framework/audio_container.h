#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/math/vector.h"
#include "foundation/state/enums.h"

namespace BroventGames {

/// One authored sound.
struct AudioContainer {
  SoundType type = SoundType::Default;
  std::shared_ptr<const engine::AudioClip> clip;
  engine::Vec2 pitchRange{1, 1};  ///< The lowest and the highest pitch.
  float clipVolume = 1;
  bool loop = false;
  bool realTime = false;  ///< For the interface: a pause neither silences it nor keeps its source.
};

}  // namespace BroventGames

using BroventGames::AudioContainer;
