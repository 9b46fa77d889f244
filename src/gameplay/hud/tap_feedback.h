#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

/// Lets a finger feel its tap on the town: a small burst where the pointer's ray meets a piece or the ground,
/// and a soft sound. It changes nothing of the run, and its pitches come from a generator of its own.
class TapFeedback final : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> sound;
  float pitchSpread = 0.08f;  ///< Either way of 1.
  float burstSeconds = 0.6f;  ///< Until the burst goes back to its pool.
  float farthest = 500;       ///< World units along the ray.

  /// At the pointer, where it is now.
  void Show();

 private:
  engine::RandomGenerator pitches{0x7A9};
};
