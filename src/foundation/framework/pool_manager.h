#pragma once

#include <functional>

#include "engine/math/vector.h"
#include "engine/scene/object_template.h"
#include "foundation/framework/pool_type.h"

/// The object pools of the game scene, first in, first out. Objects learn of their travels through
/// `IPooledObject`.
namespace BroventGames::PoolManager {

/// Builds the pools of the "PoolContainer" asset, in place of any earlier ones. A row without a template, or
/// a second one of its type, is logged and left out.
void Init();

/// Empty for a type without a pool.
engine::Template GetItemTemplate(PoolType type);

/// How many copies the pool has made so far; 0 for a type without a pool.
int GetPoolSize(PoolType type);

/// An active object under `parent`, or at the scene's root, keeping its world pose. A `position` other than
/// zero moves it there. `preOrderedFunc` sees it before its own `OnObjectGetFromPool` does.
/// For a type without a pool the error is logged and the answer is empty.
engine::Ref<engine::SceneObject> GetItemFromPool(
    PoolType type, engine::Vec3 position = {}, engine::Ref<engine::Transform> parent = {},
    const std::function<void(engine::SceneObject&)>& preOrderedFunc = {});

/// Returning an object twice queues it once, and an empty handle is ignored. Under a type without a pool the
/// object is logged and destroyed.
void ReturnItemToPool(engine::Ref<engine::SceneObject> poolable, PoolType type);

}  // namespace BroventGames::PoolManager

namespace PoolManager = BroventGames::PoolManager;
