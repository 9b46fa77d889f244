#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

/// Lets a collapse crumble, above the guns: the more pieces fall, the louder, up to a cap. No more than
/// `copies` crumbles sound at once, and each is the quieter for those already sounding, so that buildings
/// that fall together never stack into a roar. Its pitch varies by a generator of its own, which leaves the
/// game's dice alone.
class CollapseSoundController final : public engine::Component {
 public:
  std::shared_ptr<const engine::AudioClip> clip;
  int copies = 2;
  float quietest = 0.85f;  ///< The volume of a single piece's fall.
  float loudest = 1;       ///< The volume from `piecesForLoudest` on.
  int piecesForLoudest = 40;
  float pitchSpread = 0.12f;  ///< Either way of 1.

 private:
  void OnCreate() override;
  void Crumble(int pieces);

  std::vector<engine::Ref<engine::AudioSource>> sources;
  engine::RandomGenerator pitches{0xC0AA5E};
};
