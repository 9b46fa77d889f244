#pragma once

#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "extension/scene_object_axes.h"

/// An empty handle throws, unless an operation says what it means. Subtrees are listed depth first.
namespace BroventGames::SceneObjectExt {

/// The transform of whatever is given: an object, a component, or nothing.
struct Place {
  engine::Ref<engine::Transform> transform;

  Place(std::nullptr_t = nullptr) {}
  Place(const engine::SceneObject& object) : transform(object.Transform()) {}
  Place(const engine::Component& component) : transform(component.Transform()) {}

  template <class T>
  Place(T* target) : Place(target ? Place(*target) : Place()) {}

  template <class T>
  Place(const engine::Ref<T>& target) : Place(target.Get()) {}
};

constexpr engine::Inactive InactiveIf(bool includeInactive) {
  return includeInactive ? engine::Inactive::Include : engine::Inactive::Skip;
}

// Hierarchy.

/// Without a parent, the object becomes a root.
void SetParent(ObjectRef object, Place parent, bool worldPositionStays = true);
inline void AddChild(ObjectRef parent, ObjectRef child) { SetParent(child, parent); }

/// Keeps the local pose, and takes the parent's layer.
void SafeSetParent(ObjectRef object, Place parent);

inline engine::Ref<engine::Transform> GetParent(ObjectRef object) { return object->Transform().Parent(); }
inline bool HasParent(ObjectRef object) { return static_cast<bool>(GetParent(object)); }
inline ObjectRef GetRoot(ObjectRef object) { return object->Transform().Root().Object(); }

/// The nearest first.
std::vector<ObjectRef> GetAllParent(ObjectRef object);

/// The names from the root down, joined with "/".
std::string GetRootPath(ObjectRef object);

inline bool HasChild(ObjectRef object) { return object->Transform().ChildCount() > 0; }

// These three throw `std::out_of_range` when there is no such child.
inline engine::Ref<engine::Transform> GetChild(ObjectRef object, int index) {
  return object->Transform().Child(index);
}
inline engine::Ref<engine::Transform> GetFirstChild(ObjectRef object) { return GetChild(object, 0); }
engine::Ref<engine::Transform> GetLastChild(ObjectRef object);

/// Descendants at every depth.
std::vector<ObjectRef> GetChildren(ObjectRef object, bool includeInactive = false);

/// The object itself counts. Empty when there is none of that name.
ObjectRef FindDeep(ObjectRef object, std::string_view name, bool includeInactive = false);

// Pose.

void Reset(ObjectRef object);
void CenterOnChildren(ObjectRef parent);
void LookAt(ObjectRef object, Place target, engine::Vec3 worldUp = engine::kUp);
void LookAt(ObjectRef object, engine::Vec3 point, engine::Vec3 worldUp = engine::kUp);

/// A lazy view of the positions.
template <std::ranges::viewable_range R>
auto ToVector3(R&& objects) {
  return std::views::transform(std::forward<R>(objects), GetPosition);
}

// Layers.

/// Inactive descendants keep their layers.
void SetLayer(ObjectRef object, std::string_view layerName, bool includeChild);

/// Inactive descendants too.
void SetLayerRecursively(ObjectRef object, int layer);
void SetLayerRecursively(ObjectRef object, std::string_view layerName);

// Activity and lifetime.

void SetActiveIfNotNull(ObjectRef object, bool isActive);
void SetActiveChildren(ObjectRef parent, bool isActive);
void EnableObjs(const std::vector<ObjectRef>& objects, bool doEnable);

/// Passes through the opposite state first.
void ToggleActive(ObjectRef object, bool isActive);

inline bool IsNotNullOrInactive(ObjectRef object) { return object && object->ActiveInHierarchy(); }
inline bool IsNullOrInactive(ObjectRef object) { return !IsNotNullOrInactive(object); }

inline void DontDestroyOnLoad(ObjectRef object) { object->KeepAcrossScenes(); }

// These two destroy at once.
inline void DestroyObject(ObjectRef object) { engine::DestroyNow(object); }
void DestroyAllChild(engine::Ref<engine::Transform> transform);

// Components.

template <class T>
bool HasComponent(ObjectRef object) {
  return static_cast<bool>(object->GetComponent<T>());
}

template <class T>
T& GetOrAddComponent(ObjectRef object) {
  const auto existing = object->GetComponent<T>();
  return existing ? *existing : object->AddComponent<T>();
}

/// A component class that is chosen at run time: `GetOrAddComponent(object, kComponentType<Button>)`.
using ComponentType = engine::Component& (*)(ObjectRef);

template <class T>
inline constexpr ComponentType kComponentType =
    [](ObjectRef object) -> engine::Component& { return GetOrAddComponent<T>(object); };

inline engine::Component& GetOrAddComponent(ObjectRef object, ComponentType type) { return type(object); }

/// The first `T`, at the end of the frame.
template <class T>
void RemoveComponent(ObjectRef object) {
  engine::Destroy(object->GetComponent<T>().template As<engine::Component>());
}

template <class T>
void RemoveComponentImmediate(ObjectRef object) {
  engine::DestroyNow(object->GetComponent<T>().template As<engine::Component>());
}

template <class T>
void RemoveComponents(ObjectRef object) {
  for (const auto& each : object->GetComponents<T>()) engine::Destroy(each.template As<engine::Component>());
}

template <class T>
std::vector<engine::Ref<T>> GetComponentsInChildrenWithoutSelf(ObjectRef object,
                                                               bool includeInactive = false) {
  auto found = object->GetComponentsInChildren<T>(InactiveIf(includeInactive));
  if (!found.empty()) found.erase(found.begin(), found.begin() + std::ssize(object->GetComponents<T>()));
  return found;
}

template <class T>
engine::Ref<T> GetComponentInChildrenWithoutSelf(ObjectRef object) {
  const auto found = GetComponentsInChildrenWithoutSelf<T>(object);
  return found.empty() ? nullptr : found.front();
}

template <class T>
engine::Ref<T> GetComponentInterface(ObjectRef object) {
  return object->GetComponent<T>();
}

template <class T>
std::vector<engine::Ref<T>> GetComponentInterfaces(ObjectRef object) {
  return object->GetComponents<T>();
}

template <class T>
engine::Ref<T> GetComponentInterfaceInChildren(ObjectRef object, bool includeInactive = false) {
  return object->GetComponentInChildren<T>(InactiveIf(includeInactive));
}

template <class T>
std::vector<engine::Ref<T>> GetComponentInterfacesInChildren(ObjectRef object, bool includeInactive = false) {
  return object->GetComponentsInChildren<T>(InactiveIf(includeInactive));
}

/// Whether a component slot is empty. Scenes are compiled, so none that content builds has one.
bool HasMissingScript(ObjectRef object);

}  // namespace BroventGames::SceneObjectExt
