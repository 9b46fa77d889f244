/*
 * Checks the tuning read from assets/bosses.json against the enemy table, and hands out the one
 * loaded copy.
 */
#include "content/bosses/bestiary.h"

#include <algorithm>

#include "content/bosses/bosses.h"
#include "engine/core/global.h"
#include "gameplay/enemies/enemy_base.h"

namespace content::bosses {

using platform::Require;

void EnemyDesign::Validate() const {
  Require(FindSpecies(type) != nullptr,
          engine::EnumName(type) + " is not an enemy: " + std::string(kWhereEnemiesAreDeclared));
  Require(health > 0 && shots > 0, "health and shots must be positive");
  Require(speed > 0 && animSpeed > 0 && projectileSpeed > 0, "speeds must be positive");
  // The exact comparison is meant: kNever is the one value at or below zero that passes.
  for (const float period : {attackPeriod, spellPeriod}) {
    Require(period > 0 || period == EnemyBase::kNever, "periods must be positive, or -1");
  }
}

void Bestiary::Validate() const {
  // A count of exactly one refuses a missing row and a repeated one alike.
  for (const Species& species : AllSpecies()) {
    Require(std::ranges::count(enemies, species.type, &EnemyDesign::type) == 1,
            "enemies must list " + engine::EnumName(species.type) + " once");
  }
  Require(minionsPerSpell.x >= 0 && minionsPerSpell.y >= minionsPerSpell.x,
          "minionsPerSpell must be a range");
  Require(minionRest >= 0, "minionRest must not be negative");
}

const Bestiary& TheBestiary() {
  // The member's initialiser reads the file, so the load happens when Global makes its Loaded.
  struct Loaded {
    Bestiary bestiary = platform::LoadAssetFile<Bestiary>("assets/bosses.json");
  };
  return engine::Global<Loaded>().bestiary;
}

}  // namespace content::bosses
