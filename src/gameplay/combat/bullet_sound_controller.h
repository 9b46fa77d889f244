#pragma once

#include <limits>

#include "engine/scene/component.h"
#include "foundation/state/enums.h"

/// Sounds the shots, but no more of them than the ear can tell apart: at most one in `minPlayCooldown`. A
/// bullet launched within that gap, after the shot that opened it, is heard as one more shot when the gap
/// ends, so that guns that fire one after the other are heard as many, and guns that fire together as one.
/// A shot is the louder the more bullets fly: a long train's fire is fuller than a short one's.
class BulletSoundController final : public engine::Component {
 public:
  SoundType bulletSoundType = SoundType::Bullet;
  float minPlayCooldown = 0;  ///< Seconds of game time.
  float quietest = 0.5f;      ///< The volume of a shot while few bullets fly.
  float fewLaunches = 4;      ///< Bullets a second, up to which shots sound at `quietest`.
  float manyLaunches = 48;    ///< Bullets a second, from which shots sound at full volume.

  /// Bullets launched in about the last second, counting older ones for less.
  float LaunchRate() const;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void Play();
  void Sound();

  double lastPlayTime = -std::numeric_limits<double>::infinity();
  double lastLaunchTime = -std::numeric_limits<double>::infinity();
  float launches = 0;  ///< As at `lastLaunchTime`.
  bool owed = false;   ///< A bullet was launched within the gap.
};
