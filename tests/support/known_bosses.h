#pragma once

#include <map>
#include <set>

#include "foundation/framework/pool_type.h"

/// Every boss of the game, and whether its attack throws projectiles at the train, as the tests know it. The
/// game must agree, so a new boss is written here as well as in the enemy table.
inline const std::map<PoolType, bool>& KnownBosses() {
  static const std::map<PoolType, bool> bosses{
      {PoolType::Enemy_CactusBoss, true},        {PoolType::Enemy_DoggBoss, true},
      {PoolType::Enemy_FireMageBoss, true},      {PoolType::Enemy_GolemEarth, false},
      {PoolType::Enemy_GolemFire, false},        {PoolType::Enemy_GolemIce, false},
      {PoolType::Enemy_ImpBoss, false},          {PoolType::Enemy_MoleRatBoss, false},
      {PoolType::Enemy_ScorpionBoss, false},     {PoolType::Enemy_ShadowBoss, false},
      {PoolType::Enemy_SkeletonMageBoss, false}, {PoolType::Enemy_SpiderBoss, false},
      {PoolType::Enemy_WormBoss, false},         {PoolType::Enemy_WraithBoss, false},
  };
  return bosses;
}

inline std::set<PoolType> KnownBossTypes() {
  std::set<PoolType> types;
  for (const auto& [type, throws] : KnownBosses()) types.insert(type);
  return types;
}
