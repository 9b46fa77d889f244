#pragma once

#include <span>
#include <string_view>

#include "engine/scene/object_template.h"
#include "foundation/framework/pool_type.h"

namespace content {

struct Catalog;

/// The pools of every enemy and of its projectile.
void RegisterBosses(Catalog& catalog);

/// A boss takes a point from the rail as soon as it is active.
engine::Template BossTemplate(PoolType type);

namespace bosses {

/// For messages about an enemy that is missing.
inline constexpr std::string_view kWhereEnemiesAreDeclared =
    "enemies are the rows of FOUNDATION_ENEMIES in foundation/framework/enemy_table.h";

/// A row of the enemy table, and what its behaviour says.
struct Species {
  PoolType type;
  PoolType projectile;
  bool isBoss;  ///< A level may name it. The others are minions, which a boss brings.
  bool throws;  ///< Its attack throws projectiles at the train.
};

/// In the table's order.
std::span<const Species> AllSpecies();

/// The row of an enemy's pool, or none for another pool.
const Species* FindSpecies(PoolType type);

}  // namespace bosses
}  // namespace content
