#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/transform.h"

namespace engine {

/// Whether a search goes into objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };

/// A node of the scene: a name, a transform and components. The scene owns it; keep a `Ref` to it.
class SceneObject final : public Tracked {
 public:
  std::string tag;

  /// An active object at the origin of `parent`, whose layer it takes, or at the scene's root.
  static SceneObject& Create(std::string name, Ref<engine::Transform> parent = {});

  /// The same with a `RectTransform`.
  static SceneObject& CreateRect(std::string name, Ref<engine::Transform> parent = {});

  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  int Layer() const { return layer; }
  void SetLayer(int value) { layer = value; }

  engine::Transform& Transform() const { return *transform; }
  bool HasRect() const { return hasRect; }

  /// Throws when it has a plain transform.
  engine::RectTransform& RectTransform() const;

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }

  /// Creates, enables or disables the components of the subtree inside the call, in hierarchy order.
  /// Deactivating ends their routines; their tweens and handlers go on.
  void SetActive(bool active);

  /// Makes this a root that scene loads leave alone.
  void KeepAcrossScenes();

  /// On an active object the component is created inside the call, unless that is `Wired`.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    static_cast<Component&>(*component).madeAs = &detail::componentType<T>;
    return static_cast<T&>(Attach(std::move(component)));
  }

  /// In the order of their addition, the transform first.
  std::span<const std::unique_ptr<Component>> Components() const { return components; }

  // In these searches `T` is a component class or an interface. "InChildren" and "InParents" include this
  // object, and the order is depth first.

  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : components) {
      if (T* match = component->template As<T>()) return {match, component->Id()};
    }
    return {};
  }

  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    AppendComponents(found);
    return found;
  }

  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    if (inactive == Inactive::Skip && !activeInHierarchy) return {};
    if (const auto own = GetComponent<T>()) return own;
    for (const engine::Transform* child : transform->Children()) {
      if (const auto found = child->Object().template GetComponentInChildren<T>(inactive)) return found;
    }
    return {};
  }

  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    Visit([&](const SceneObject& object) { object.AppendComponents(found); }, inactive);
    return found;
  }

  template <class T>
  Ref<T> GetComponentInParents() const {
    if (const auto own = GetComponent<T>()) return own;
    const auto parent = transform->Parent();
    return parent ? parent->Object().template GetComponentInParents<T>() : nullptr;
  }

  /// Calls `visit(SceneObject&)` for this object and all below it. It must not change the hierarchy.
  template <class Visitor>
  void Visit(Visitor&& visit, Inactive inactive = Inactive::Include) const {
    if (inactive == Inactive::Skip && !activeInHierarchy) return;
    visit(transform->Object());
    for (const engine::Transform* child : transform->Children()) child->Object().Visit(visit, inactive);
  }

 private:
  friend class engine::Transform;
  friend class World;

  SceneObject(std::string name, bool hasRect, engine::Transform* parent);

  template <class T>
  void AppendComponents(std::vector<Ref<T>>& found) const {
    for (const auto& component : components) {
      if (T* match = component->template As<T>()) found.emplace_back(match, component->Id());
    }
  }

  Component& Attach(std::unique_ptr<Component> component);
  void RefreshActivity();
  bool PropagateActivity();

  std::string name;
  std::vector<std::unique_ptr<Component>> components;
  engine::Transform* transform = nullptr;
  std::size_t storageIndex = 0;
  int layer = kDefaultLayer;
  bool hasRect;
  bool activeSelf = true;
  bool activeInHierarchy = true;
  bool keptAcrossScenes = false;
  bool prototype = false;
  bool beingWired = false;
  bool dying = false;
};

/// Destroys the object and all below it at the end of the frame in which `delay` seconds of game time
/// have passed. An empty handle is ignored.
void Destroy(Ref<SceneObject> object, float delay = 0);

/// Removes the component from its object at the end of the frame.
void Destroy(Ref<Component> component);

/// The same inside the call: hooks run and handles go empty now. The memory lasts until the frame's end.
void DestroyNow(Ref<SceneObject> object);
void DestroyNow(Ref<Component> component);

/// The objects without a parent, oldest first.
std::vector<Ref<SceneObject>> RootObjects();

/// The first object of that name, in hierarchy order.
Ref<SceneObject> FindObject(std::string_view name, Inactive inactive = Inactive::Skip);

/// Every `T` in the scene, in hierarchy order. It looks at every object: not for each frame.
template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
  std::vector<Ref<T>> found;
  for (const auto& root : RootObjects()) {
    const auto below = root->template GetComponentsInChildren<T>(inactive);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
  for (const auto& root : RootObjects()) {
    if (const auto found = root->template GetComponentInChildren<T>(inactive)) return found;
  }
  return {};
}

}  // namespace engine
