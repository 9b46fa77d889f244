#pragma once

#include "engine/core/enum.h"

/// The key of an object pool. The names are given to the pooled objects and their holders.
ENGINE_ENUM(PoolType, (Default, 0), (CurrencyMoneyParticle, 1), (CurrencyGoldParticle, 2),
            (CurrencyGemParticle, 3), (CurrencyTicketParticle, 4), (GhostText, 5), (CurrencyBrick, 6),
            (Rocket, 10), (BulletType1, 50), (BulletType2, 51), (BulletType3, 52), (Locomotive, 100),
            (Wagon, 101), (FakeLocomotiveWagon, 102), (Enemy_CactusBoss, 300), (Enemy_DoggBoss, 301),
            (Enemy_FireMageBoss, 302), (Enemy_GolemEarth, 303), (Enemy_GolemFire, 304), (Enemy_GolemIce, 305),
            (Enemy_ImpBoss, 306), (Enemy_MoleRatBoss, 307), (Enemy_ScorpionBoss, 308),
            (Enemy_ShadowBoss, 309), (Enemy_SkeletonMageBoss, 310), (Enemy_SpiderBoss, 311),
            (Enemy_WormBoss, 312), (Enemy_WraithBoss, 313), (CactusMinion, 500), (CactusProjectile, 700),
            (DogProjectile, 701), (FireMageProjectile, 702), (GolemEarthProjectile, 703),
            (GolemFireProjectile, 704), (GolemIceProjectile, 705), (ImpProjectile, 706),
            (MoleProjectile, 707), (ScorpionProjectile, 708), (ShadowProjectile, 709),
            (SkeletonMageProjectile, 710), (SpiderProjectile, 711), (WormProjectile, 712),
            (WraithProjectile, 713), (CactusMinionProjectile, 714), (Turret_1, 1000), (Turret_2, 1001),
            (Turret_3, 1003), (Turret_4, 1004), (Turret_5, 1005), (Turret_6, 1006), (Turret_7, 1007),
            (Turret_8, 1009), (Turret_9, 1010), (Turret_10, 1011), (Turret_11, 1012), (Turret_12, 1013));
