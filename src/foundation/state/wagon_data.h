#pragma once

#include "foundation/framework/pool_type.h"

/// What a wagon of one level carries.
struct WagonData {
  float wagonBulletDamage = 0;
  PoolType gunType = PoolType::Default;  ///< One of the turret pools.
};
