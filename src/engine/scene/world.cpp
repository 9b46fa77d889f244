/*
 * Owns the scene objects and decides when their components' hooks run. While wiring, touched
 * objects are only listed, and the end of the outermost `Wire` reconciles them. Destruction has
 * two stages: teardown hooks run and handles expire at once, while the memory waits in the
 * graveyard for `FreeMemory`. The work lists hold `Ref` handles, since a hook may destroy what a
 * list still names.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/time.h"

namespace engine {

SceneObject& World::Adopt(std::unique_ptr<SceneObject> object) {
  object->storageIndex = objects.size();
  SceneObject& adopted = *objects.emplace_back(std::move(object));
  HoldBack(adopted);
  return adopted;
}

std::vector<Ref<SceneObject>> World::RootObjects() const {
  std::vector<Ref<SceneObject>> found;
  for (const Transform* root : roots) {
    if (!root->Object().prototype) found.emplace_back(root->Object());
  }
  return found;
}

void World::MakePrototype(SceneObject& root) {
  root.prototype = true;
  root.PropagateActivity();
}

void World::Wire(const std::function<void()>& wire) {
  const auto finish = [this] {
    std::vector<Ref<SceneObject>> tops;
    // Only the outermost call goes on; the objects of a nested one stay listed for it.
    if (--wiringDepth > 0) return tops;
    const auto wired = std::exchange(wiredObjects, {});
    for (const auto& object : wired) {
      const Transform* parent = object ? object->transform->parent : nullptr;
      // A child of a wired object is reached through its parent: of A, its child B and a separate
      // C, only A and C are tops.
      if (object && !(parent && parent->Object().beingWired)) tops.push_back(object);
    }
    // A loop of its own, because the test above needs the parents' flags.
    for (const auto& object : wired) {
      if (object) object->beingWired = false;
    }
    return tops;
  };

  ++wiringDepth;
  try {
    wire();
  } catch (...) {
    finish();
    throw;
  }
  for (const auto& top : finish()) {
    if (top) Reconcile(*top);
  }
}

bool World::HoldBack(SceneObject& object) {
  if (wiringDepth == 0) return false;
  if (!std::exchange(object.beingWired, true)) wiredObjects.emplace_back(object);
  return true;
}

void World::Reconcile(SceneObject& root) {
  // The hooks may change the hierarchy, so the components are listed first.
  const std::size_t first = reconciling.size();
  root.Visit([this](const SceneObject& object) {
    for (const auto& component : object.Components().subspan(1)) reconciling.emplace_back(*component);
  });
  // Nested calls append from `end` on and cut back to it: with entries 0 to 2 here, a nested call
  // starts at 3. An index stays good when the vector grows.
  for (std::size_t i = first, end = reconciling.size(); i < end; ++i) {
    if (Component* component = reconciling[i].Get()) component->Reconcile();
  }
  reconciling.resize(first);
}

void World::StartPending() {
  // The size is read anew, so a component queued by `OnStart` has its turn in this pass. One that
  // may not run yet is dropped and has to be queued again.
  for (std::size_t i = 0; i < pendingStarts.size(); ++i) {
    Component* component = pendingStarts[i].Get();
    if (!component || component->started || !component->running || !Owner(component).MayRun()) continue;
    component->started = true;
    stepHandlers.emplace_back(component);
    frameHandlers.emplace_back(component);
    lateHandlers.emplace_back(component);
    component->Call(&Component::OnStart);
  }
  pendingStarts.clear();
}

// The `wanted` flag is read only after the hooks. A disabled component that is still wanted keeps
// its place. No hook may call `StartPending`, which would grow the list under the loop.
void World::Run(std::vector<Ref<Component>>& handlers, void (Component::*hook)(), bool Component::*wanted) {
  for (const auto& handler : handlers) {
    if (Owner(handler).MayRun() && handler->running) handler->Call(hook);
  }
  std::erase_if(handlers, [&](const auto& handler) { return !handler || !(*handler.*wanted); });
}

void World::DestroyLater(Ref<SceneObject> object, float delay) {
  doomedObjects.push_back({object, time::Now() + delay});
}

void World::DestroyNow(SceneObject& root) {
  if (root.dying) return;
  std::vector<Ref<Component>> components;
  root.Visit([&](SceneObject& object) {
    object.dying = true;
    for (const auto& component : object.components) components.emplace_back(*component);
  });
  for (const auto& component : components) {
    // A hook may have moved an object out of the subtree.
    if (component && component->Transform().IsWithin(*root.transform)) TearDown(*component);
  }
  // A hook may have destroyed a parent, and this subtree with it.
  if (!detail::IsAlive(root.Id())) return;

  std::erase(root.transform->Siblings(), root.transform);
  root.transform->parent = nullptr;
  root.Visit([this](SceneObject& object) { Bury(object); });
  // A component that is still alive was moved out by a hook, so its object must be open to
  // destruction again.
  for (const auto& survivor : components) {
    if (survivor) survivor->object->dying = false;
  }
}

void World::DestroyNow(Component& component) {
  SceneObject& object = *component.object;
  if (&component == object.transform) throw std::logic_error("A transform goes only with its object");
  if (component.dying) return;
  TearDown(component);
  component.Expire();
  // Looked up only now, because the hooks may have changed the list.
  const auto slot = std::ranges::find(object.components, &component, &std::unique_ptr<Component>::get);
  graveyard.push_back(std::move(*slot));
  object.components.erase(slot);
}

void World::TearDown(Component& component) {
  if (std::exchange(component.dying, true)) return;
  component.Reconcile();
  if (component.created) component.Call(&Component::OnDestroy);
}

void World::Bury(SceneObject& object) {
  object.activeInHierarchy = false;
  object.Expire();
  for (const auto& component : object.components) component->Expire();

  // Fills the gap with the last object: of 5, burying index 1 moves the one at 4 there and sets
  // its index to 1.
  std::swap(objects[object.storageIndex], objects.back());
  objects[object.storageIndex]->storageIndex = object.storageIndex;
  graveyard.push_back(std::move(objects.back()));
  objects.pop_back();
}

void World::DestroyDue() {
  for (std::size_t i = 0; i < doomedObjects.size(); ++i) {
    // A copy, because a hook may add to the list and move its entries.
    const auto [object, dueTime] = doomedObjects[i];
    if (object && dueTime <= time::Now() + time::kTolerance) DestroyNow(*object);
  }
  std::erase_if(doomedObjects, [](const DoomedObject& doomed) { return !doomed.object; });
  // Hooks may doom more components, so this repeats until none is left. An object doomed here
  // waits for the next call.
  while (!doomedComponents.empty()) {
    for (const auto& component : std::exchange(doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
  }
  FreeMemory();
}

void World::RetireScene() {
  for (const Transform* root : roots) {
    if (root->Object().keptAcrossScenes) continue;
    root->Object().Visit([](SceneObject& object) {
      object.Retire();
      for (const auto& component : object.components) component->Retire();
    });
  }
}

void World::DestroyRoots(bool includingKept) {
  const auto isDoomed = [&](const Transform* root) {
    return includingKept || !root->Object().keptAcrossScenes;
  };
  // A teardown hook may make new objects.
  for (auto root = std::ranges::find_if(roots, isDoomed); root != roots.end();
       root = std::ranges::find_if(roots, isDoomed)) {
    DestroyNow((*root)->Object());
  }
  FreeMemory();
}

void World::FreeMemory() {
  // No component's hook may be running now: its memory could lie in the graveyard.
  detail::SweepRoutines();
  graveyard.clear();
}

}  // namespace engine
