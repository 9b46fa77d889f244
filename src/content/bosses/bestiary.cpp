#include "content/bosses/bestiary.h"

#include <algorithm>

#include "engine/core/global.h"
#include "gameplay/enemies/enemy_base.h"

namespace content::bosses {

using platform::Require;

namespace {

bool IsEnemy(PoolType type) { return type >= PoolType::Enemy_CactusBoss && type <= PoolType::CactusMinion; }

}  // namespace

void EnemyDesign::Validate() const {
  Require(IsEnemy(type), "type must be an enemy");
  Require(projectile >= PoolType::CactusProjectile && projectile <= PoolType::CactusMinionProjectile,
          "projectile must be an enemy's projectile");
  Require(health > 0 && shots > 0, "health and shots must be positive");
  Require(speed > 0 && animSpeed > 0 && projectileSpeed > 0, "speeds must be positive");
  for (const float period : {attackPeriod, spellPeriod}) {
    Require(period > 0 || period == EnemyBase::kNever, "periods must be positive, or -1");
  }
}

void Bestiary::Validate() const {
  for (const auto& member : engine::kEnumMembers<PoolType>) {
    if (!IsEnemy(member.value)) continue;
    Require(std::ranges::count(enemies, member.value, &EnemyDesign::type) == 1,
            "enemies must list " + std::string(member.name) + " once");
  }
  Require(minionsPerSpell.x >= 0 && minionsPerSpell.y >= minionsPerSpell.x,
          "minionsPerSpell must be a range");
  Require(minionRest >= 0, "minionRest must not be negative");
}

const Bestiary& TheBestiary() {
  struct Loaded {
    Bestiary bestiary = platform::LoadAssetFile<Bestiary>("assets/bosses.json");
  };
  return engine::Global<Loaded>().bestiary;
}

}  // namespace content::bosses
