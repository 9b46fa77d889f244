#pragma once

#include <deque>
#include <unordered_map>

#include "engine/scene/scene_object.h"

/// Idle scene objects by kind, first in, first out. They wait inactive under one holder in the scene.
template <class Kind>
class FreeList {
 public:
  /// Forgets all objects and makes a new holder of that name.
  void Reset(std::string holderName) {
    queues.clear();
    isFree.clear();
    holder = engine::SceneObject::Create(std::move(holderName)).Transform();
  }

  engine::Ref<engine::Transform> Holder() const { return holder; }

  /// Empty when none of that kind is free.
  engine::Ref<engine::SceneObject> Take(Kind kind) {
    for (auto& queue = queues[kind]; !queue.empty();) {
      const auto object = queue.front();
      queue.pop_front();
      if (!object) continue;
      isFree[object->HashCode()] = false;
      return object;
    }
    return {};
  }

  /// Nothing happens when the object is free already, or was destroyed with the parent that it had.
  void Return(Kind kind, engine::Ref<engine::SceneObject> object) {
    if (!object || std::exchange(isFree[object->HashCode()], true)) return;
    queues[kind].push_back(object);
    object->SetActive(false);
    object->Transform().SetParent(holder);
  }

 private:
  engine::Ref<engine::Transform> holder;
  std::unordered_map<Kind, std::deque<engine::Ref<engine::SceneObject>>> queues;
  std::unordered_map<int, bool> isFree;  ///< By hash code. Entries stay, so that a return allocates nothing.
};
