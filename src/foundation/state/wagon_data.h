#pragma once

#include "foundation/framework/pool_type.h"
#include "platform/data/record.h"

/// What a wagon of one level carries: its gun's damage, and the pool from which that gun comes.
struct WagonData {
  PLATFORM_FIELDS((float, wagonBulletDamage), (PoolType, gunType));
};
