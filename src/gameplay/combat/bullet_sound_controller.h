#pragma once

#include <limits>

#include "engine/scene/component.h"
#include "foundation/state/enums.h"

/// Sounds the shots, but no more of them than the ear can tell apart.
class BulletSoundController final : public engine::Component {
 public:
  SoundType bulletSoundType = SoundType::Bullet;
  float minPlayCooldown = 0;  ///< Seconds of game time.

 private:
  void OnCreate() override;
  void Play();

  double lastPlayTime = -std::numeric_limits<double>::infinity();
};
