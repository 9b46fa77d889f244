#pragma once

#include <array>
#include <vector>

#include "gameplay/combat/bullet_base.h"
#include "gameplay/combat/gun_model_variant.h"
#include "platform/data/record.h"

namespace content {

ENGINE_ENUM(GunHousing, (Dome, 0), (Wedge, 1), (Rack, 2), (Bastion, 3));
ENGINE_ENUM(GunWeapon, (Cannon, 0), (Gatling, 1), (Missile, 2), (Coil, 3));

struct GunDesign {
  PLATFORM_FIELDS((PoolType, gunType), (float, fireRate),  // Seconds between shots.
                  (BulletType, bulletType), (GunHousing, housing), (GunWeapon, weapon),
                  (int, barrels, 1),  // Each fires a bullet; they share the wagon's damage.
                  (float, size, 1), (GunColor, color));
  void Validate() const;
};

/// assets/guns.json. Speeds are units per second.
struct Arsenal {
  using BulletSpeeds = std::array<float, engine::kEnumMembers<BulletType>.size()>;

  PLATFORM_FIELDS((std::vector<GunDesign>, guns), (BulletSpeeds, bulletSpeeds),  // By `BulletType`.
                  (float, bombSpeed), (float, bombHeight),          // From which a building's bomb falls.
                  (float, bomberSpeed), (float, bomberDropPeriod),  // Seconds.
                  (float, shotSoundCooldown));                      // Seconds.
  void Validate() const;
};

/// Read once per launch.
const Arsenal& TheArsenal();

}  // namespace content
