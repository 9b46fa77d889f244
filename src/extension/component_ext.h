#pragma once

#include <typeinfo>
#include <vector>

#include "engine/scene/object_template.h"
#include "extension/errors.h"
#include "extension/scene_object_ext.h"

namespace engine {
class Collider;
}

/// An empty handle throws, except in `HasBeenDestroyed`. Subtrees are listed depth first.
namespace BroventGames::ComponentExt {

using ComponentRef = engine::Ref<engine::Component>;
using TransformRef = engine::Ref<engine::Transform>;
using SceneObjectExt::GetOrAddComponent;
using SceneObjectExt::ObjectRef;

inline bool HasBeenDestroyed(ComponentRef component) { return !component; }

// Hierarchy.

void SetParentAndResetTransform(ComponentRef component, SceneObjectExt::Place parent);
void AddChild(ComponentRef parent, ComponentRef child);
bool IsLastChild(ComponentRef component);

// The direct children.
std::vector<ObjectRef> GetChildren(TransformRef transform);
std::vector<TransformRef> GetChildrenTransforms(TransformRef transform);

// Descendants at every depth. `returnAsList` changes nothing.
std::vector<ObjectRef> GetAllChildren(TransformRef transform, bool includeInactive,
                                      bool returnAsList = false);
std::vector<TransformRef> GetAllChildrenTransforms(TransformRef transform, bool includeInactive);

void SetActiveChildren(TransformRef transform, bool isActive);

/// Children in [from, to) get `isActive` and those after them the opposite; those before are left alone.
/// Throws `std::out_of_range` when that span names a child which is not there.
void SetActiveChildren(TransformRef parent, int from, int to, bool isActive);

// Colliders.

/// Sets the first collider of that collider's object.
void IsTrigger(engine::Ref<engine::Collider> collider, bool isTrigger);
void IsTriggerAll(TransformRef transform, bool isTrigger, bool includeInactive);

// Components, on the given component's object.

template <class T>
T& AddComponent(ComponentRef component) {
  return component->Object().AddComponent<T>();
}

template <class T>
T& GetOrAddComponent(ComponentRef component) {
  return SceneObjectExt::GetOrAddComponent<T>(component->Object());
}

template <class T>
bool HasComponent(ComponentRef component) {
  return SceneObjectExt::HasComponent<T>(component->Object());
}

template <class T>
void RemoveComponent(ComponentRef component) {
  SceneObjectExt::RemoveComponent<T>(component->Object());
}

template <class T>
void RemoveComponents(ComponentRef component) {
  SceneObjectExt::RemoveComponents<T>(component->Object());
}

template <class T>
void RemoveComponentImmediate(ComponentRef component) {
  SceneObjectExt::RemoveComponentImmediate<T>(component->Object());
}

template <class T>
void RemoveComponentsImmediate(ComponentRef component) {
  for (const auto& each : component->Object().GetComponents<T>()) {
    engine::DestroyNow(each.template As<engine::Component>());
  }
}

template <class T>
std::vector<engine::Ref<T>> GetComponentsInChildrenWithoutSelf(TransformRef transform,
                                                               bool includeInActive = false) {
  return SceneObjectExt::GetComponentsInChildrenWithoutSelf<T>(transform->Object(), includeInActive);
}

/// On the active objects of the whole hierarchy under the object's root.
template <class T>
std::vector<engine::Ref<T>> GetAllComponents(ObjectRef object) {
  return SceneObjectExt::GetRoot(object)->GetComponentsInChildren<T>();
}

template <class T>
engine::Ref<T> GetFirstComponent(ObjectRef object) {
  return SceneObjectExt::GetRoot(object)->GetComponentInChildren<T>();
}

/// A component opts in to being copied with a member that takes over another's public values.
template <class T>
concept CopyableComponent = requires(T& copy, const T& original) {
  copy.CopyFrom(original);
};

/// Copies into the destination's component of exactly that class, or into a new one before it is created.
/// Throws `ArgumentError` when `T` is only a base of the component's class.
template <CopyableComponent T>
T& CopyComponent(const T& component, ObjectRef destination) {
  const auto isExact = [](const T& each) { return typeid(each) == typeid(T); };
  if (!isExact(component)) throw ArgumentError("A component cannot be copied as its base class");

  T* copy = nullptr;
  for (const auto& existing : destination->GetComponents<T>()) {
    if (!copy && isExact(*existing)) copy = existing.Get();
  }
  engine::Wired([&] {
    if (!copy) copy = &destination->AddComponent<T>();
    copy->CopyFrom(component);
    copy->SetEnabled(component.Enabled());
  });
  return *copy;
}

}  // namespace BroventGames::ComponentExt
