#pragma once

#include "engine/core/enum.h"
#include "foundation/framework/enemy_table.h"

#define POOL_TYPE_ENEMY(pool, number, projectile, projectileNumber, ...) (pool, number),
#define POOL_TYPE_PROJECTILE(pool, number, projectile, projectileNumber, ...) (projectile, projectileNumber),

/// The key of an object pool. The names are given to the pooled objects and their holders. Those of the
/// enemies and of their projectiles come from `FOUNDATION_ENEMIES`.
// clang-format off
ENGINE_ENUM(PoolType, (Default, 0), (CurrencyMoneyParticle, 1), (CurrencyGoldParticle, 2),
            (CurrencyGemParticle, 3), (CurrencyTicketParticle, 4), (GhostText, 5), (CurrencyBrick, 6),
            (Rocket, 10), (BulletType1, 50), (BulletType2, 51), (BulletType3, 52), (Locomotive, 100),
            (Wagon, 101), (FakeLocomotiveWagon, 102),
            FOUNDATION_ENEMIES(POOL_TYPE_ENEMY)
            FOUNDATION_ENEMIES(POOL_TYPE_PROJECTILE)
            (Turret_1, 1000), (Turret_2, 1001), (Turret_3, 1003), (Turret_4, 1004), (Turret_5, 1005),
            (Turret_6, 1006), (Turret_7, 1007), (Turret_8, 1009), (Turret_9, 1010), (Turret_10, 1011),
            (Turret_11, 1012), (Turret_12, 1013));
// clang-format on

#undef POOL_TYPE_ENEMY
#undef POOL_TYPE_PROJECTILE
