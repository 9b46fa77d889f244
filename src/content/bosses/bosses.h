#pragma once

#include "engine/scene/object_template.h"
#include "foundation/framework/pool_type.h"

namespace content {

struct Catalog;

/// The pools of every enemy and of its projectile.
void RegisterBosses(Catalog& catalog);

/// A boss takes a point from the rail as soon as it is active.
engine::Template BossTemplate(PoolType type);

}  // namespace content
