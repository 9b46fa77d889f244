#pragma once

#include <vector>

#include "foundation/framework/pool_type.h"
#include "platform/data/record.h"

namespace content::bosses {

/// One enemy's tuning. Speeds are units per second. Periods are seconds, or -1 for never.
struct EnemyDesign {
  PLATFORM_FIELDS((PoolType, type), (engine::Color, aura),   // The colour of its attack, spell and trail.
                  (float, health, 1000), (float, speed, 2),  // A minion's is that of its jumps.
                  (float, animSpeed, 1), (float, attackPeriod, -1), (float, spellPeriod, -1), (int, shots, 1),
                  (float, spread, -20),  // Degrees between shots.
                  (float, projectileSpeed, 12), (float, projectileDamage, 10));
  void Validate() const;
};

/// assets/bosses.json, which has a row for every row of the enemy table.
struct Bestiary {
  PLATFORM_FIELDS((std::vector<EnemyDesign>, enemies),
                  (engine::Vec2i, minionsPerSpell, 1, 2),  // At least the first, and fewer than the second.
                  (float, minionRest, 2));                 // Seconds from a landing to the next jump.
  void Validate() const;
};

/// Read once per launch.
const Bestiary& TheBestiary();

}  // namespace content::bosses
