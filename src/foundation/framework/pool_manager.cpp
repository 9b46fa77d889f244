/*
 * Hands out copies of templates and takes them back, with one queue per `PoolType` in a single
 * engine global. `Init` must run first: until a type has a pool, a get for it only logs and a
 * return destroys the object. A get takes the longest-waiting copy or makes a new one, then
 * activates, places and announces it; a return announces, deactivates and queues it again. The
 * queues point into each pool's `items`, which works because an `unordered_map` keeps its elements
 * in place when it grows.
 */
#include "foundation/framework/pool_manager.h"

#include <deque>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/global.h"
#include "foundation/framework/pool_container.h"
#include "foundation/framework/pooled_object.h"
#include "foundation/framework/unset_vector.h"

namespace BroventGames::PoolManager {
namespace {

using engine::Ref;
using engine::SceneObject;

/// What a pool remembers of an object, so that a get or a return searches for nothing and builds no text.
struct Item {
  Ref<SceneObject> object;
  // Empty when the object has no such component, and `Tell` then does nothing.
  Ref<IPooledObject> hooks;
  std::string name;
  // True while the queue holds a pointer to this item.
  bool queued = false;

  void Tell(void (IPooledObject::*hook)()) const {
    if (hooks) (hooks.Get()->*hook)();
  }
};

struct ObjectPool {
  Pool row;  ///< A working copy, whose size grows with the pool.
  Ref<engine::Transform> holder;
  std::unordered_map<int, Item> items;  ///< By their objects' hash codes.
  std::deque<Item*> queue;

  // The blank entry that `[]` adds has no object, which marks it as new and gets it filled in. An
  // object that this pool did not make is therefore taken up on its first return.
  Item& ItemOf(SceneObject& object) {
    Item& item = items[object.HashCode()];
    if (!item.object) {
      item = {object, object.GetComponent<IPooledObject>(),
              fmt::format("{} :{}", engine::EnumName(row.type), object.HashCode())};
    }
    return item;
  }

  void Enqueue(Item& item) {
    if (!std::exchange(item.queued, true)) queue.push_back(&item);
  }

  void Fill(int count) {
    for (int i = 0; i < count; ++i) {
      Item& item = ItemOf(row.objectTemplate.Instantiate(holder));
      item.object->SetActive(false);
      Enqueue(item);
      item.Tell(&IPooledObject::OnObjectInstantiate);
    }
  }

  Item& Take() {
    // Copies destroyed while they waited are dropped here instead of being handed out.
    while (!queue.empty()) {
      Item& item = *queue.front();
      queue.pop_front();
      item.queued = false;
      if (item.object) return item;
    }
    // With a start size of 5 and all five copies out, the sixth get makes another and the size
    // becomes 6.
    ++row.size;
    Item& item = ItemOf(row.objectTemplate.Instantiate());
    item.Tell(&IPooledObject::OnObjectInstantiate);
    return item;
  }
};

struct Pools {
  std::unordered_map<PoolType, ObjectPool> byType;
};

ObjectPool* Find(PoolType type) {
  auto& pools = engine::Global<Pools>().byType;
  const auto found = pools.find(type);
  return found == pools.end() ? nullptr : &found->second;
}

void LogMissingPool(PoolType type) {
  engine::log::Error("Pool with tag " + engine::EnumName(type) + "doesnt exist");
}

}  // namespace

void Init() {
  auto& pools = engine::Global<Pools>().byType;
  pools.clear();
  const auto table = engine::resources::Load<PoolContainer>(PoolContainer::kResourcePath);
  if (!table) return engine::log::Error("The pool table is missing");

  // Every pool exists before the first copy is made, since a copy may ask for any of them.
  engine::Transform& poolManagerParent = SceneObject::Create("PoolManagerParent").Transform();
  std::vector<std::pair<ObjectPool*, int>> startSizes;
  for (const Pool& row : table->Pools()) {
    const std::string name = engine::EnumName(row.type);
    if (!row.objectTemplate || pools.contains(row.type)) {
      engine::log::Error(
          fmt::format("Pool row {} has no template or repeats its type", PoolContainer::RowLabel(row)));
      continue;
    }
    ObjectPool& pool = pools[row.type];
    pool.row = row;
    pool.holder = SceneObject::Create(name, poolManagerParent).Transform();
    // The start size is noted separately because a hook run by an earlier `Fill` may take from
    // this pool and raise `row.size` before its own turn comes.
    startSizes.emplace_back(&pool, row.size);
  }
  for (const auto& [pool, size] : startSizes) pool->Fill(size);
}

engine::Template GetItemTemplate(PoolType type) {
  const ObjectPool* pool = Find(type);
  return pool ? pool->row.objectTemplate : engine::Template();
}

int GetPoolSize(PoolType type) {
  const ObjectPool* pool = Find(type);
  return pool ? pool->row.size : 0;
}

Ref<SceneObject> GetItemFromPool(PoolType type, engine::Vec3 position, Ref<engine::Transform> parent,
                                 const std::function<void(SceneObject&)>& preOrderedFunc) {
  ObjectPool* pool = Find(type);
  if (!pool) {
    LogMissingPool(type);
    return {};
  }
  const Item& item = pool->Take();
  SceneObject& object = *item.object;
  object.SetActive(true);
  object.Transform().SetParent(parent);
  if (!IsUnset(position)) object.Transform().SetPosition(position);
  if (preOrderedFunc) preOrderedFunc(object);
  item.Tell(&IPooledObject::OnObjectGetFromPool);
  // Undoes a renaming by an earlier user or by the hooks just run.
  if (object.Name() != item.name) object.SetName(item.name);
  return item.object;
}

void ReturnItemToPool(Ref<SceneObject> poolable, PoolType type) {
  if (!poolable) return;
  ObjectPool* pool = Find(type);
  if (!pool) {
    LogMissingPool(type);
    engine::Destroy(poolable);
    return;
  }
  Item& item = pool->ItemOf(*poolable);
  // The hook runs while the object is still active and under its user's parent.
  item.Tell(&IPooledObject::OnObjectReturnToPool);
  poolable->SetActive(false);
  poolable->Transform().SetParent(pool->holder);
  pool->Enqueue(item);
}

}  // namespace BroventGames::PoolManager
