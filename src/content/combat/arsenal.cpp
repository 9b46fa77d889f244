/*
 * Checks the gun and bombing settings read from a file and gives the rest of the program one
 * shared copy of them.
 */
#include "content/combat/arsenal.h"

#include <algorithm>

#include "engine/core/global.h"

namespace content {

using platform::Require;

void GunDesign::Validate() const {
  // Relies on the turrets standing together and in order in PoolType.
  Require(gunType >= PoolType::Turret_1 && gunType <= PoolType::Turret_12, "gunType must be a turret");
  Require(fireRate > 0, "fireRate must be positive");
  Require(barrels >= 1 && barrels <= 4, "barrels must be from 1 to 4");
  Require(size > 0, "size must be positive");
}

void Arsenal::Validate() const {
  for (const GunDesign& gun : guns) {
    // The count includes the gun itself, so 1 means no other entry has its type.
    Require(std::ranges::count(guns, gun.gunType, &GunDesign::gunType) == 1,
            "guns lists " + engine::EnumName(gun.gunType) + " twice");
  }
  Require(std::ranges::min(bulletSpeeds) > 0, "bulletSpeeds must be positive");
  Require(bombSpeed > 0 && bombHeight > 0, "bombSpeed and bombHeight must be positive");
  Require(bomberSpeed > 0 && bomberDropPeriod > 0, "bomberSpeed and bomberDropPeriod must be positive");
}

const Arsenal& TheArsenal() {
  // The file is read by the member's initialiser, when the global is first constructed.
  struct Loaded {
    Arsenal arsenal = platform::LoadAssetFile<Arsenal>("assets/guns.json");
  };
  return engine::Global<Loaded>().arsenal;
}

}  // namespace content
