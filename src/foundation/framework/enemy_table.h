#pragma once

/// Every enemy of the game, one row each, and the only place that says so:
///
///     ENEMY(pool, number, projectile's pool, number, figure, behaviour)
///
/// Both pools become members of `PoolType`, so a new row takes two numbers that no other pool has, such as
/// 314 and 715. The figure is a function of `content::bosses` that answers the enemy's looks; it is declared
/// from this row, so only its body remains to be written. The behaviour is a class of
/// gameplay/enemies/bosses.h: one that derives from `BossEnemyBase` makes the enemy a boss that a level may
/// name, any other a minion that only a boss brings, and its `kThrows` says whether its attack throws. Only
/// content reads those two columns. The enemy's tuning is its row of assets/bosses.json.
// clang-format off
#define FOUNDATION_ENEMIES(ENEMY)                                                              \
  ENEMY(Enemy_CactusBoss,       300, CactusProjectile,       700, Cactus,       CactusBoss)       \
  ENEMY(Enemy_DoggBoss,         301, DogProjectile,          701, Dog,          DogBoss)          \
  ENEMY(Enemy_FireMageBoss,     302, FireMageProjectile,     702, FireMage,     FireMageBoss)     \
  ENEMY(Enemy_GolemEarth,       303, GolemEarthProjectile,   703, EarthGolem,   GolemBoss)        \
  ENEMY(Enemy_GolemFire,        304, GolemFireProjectile,    704, FireGolem,    GolemBoss)        \
  ENEMY(Enemy_GolemIce,         305, GolemIceProjectile,     705, IceGolem,     GolemBoss)        \
  ENEMY(Enemy_ImpBoss,          306, ImpProjectile,          706, Imp,          ImpBoss)          \
  ENEMY(Enemy_MoleRatBoss,      307, MoleProjectile,         707, MoleRat,      MoleBoss)         \
  ENEMY(Enemy_ScorpionBoss,     308, ScorpionProjectile,     708, Scorpion,     ScorpionBoss)     \
  ENEMY(Enemy_ShadowBoss,       309, ShadowProjectile,       709, Shadow,       ShadowBoss)       \
  ENEMY(Enemy_SkeletonMageBoss, 310, SkeletonMageProjectile, 710, SkeletonMage, SkeletonMageBoss) \
  ENEMY(Enemy_SpiderBoss,       311, SpiderProjectile,       711, Spider,       SpiderBoss)       \
  ENEMY(Enemy_WormBoss,         312, WormProjectile,         712, Worm,         WormBoss)         \
  ENEMY(Enemy_WraithBoss,       313, WraithProjectile,       713, Wraith,       WraithBoss)       \
  ENEMY(CactusMinion,           500, CactusMinionProjectile, 714, Cactling,     CactusMinion)
// clang-format on
