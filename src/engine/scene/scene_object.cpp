/*
 * Creates scene objects and keeps their activity in step with the hierarchy. A new object first
 * enters its transform into the sibling list and then goes to `World`, which owns it. A change of
 * activity sets the flags of the whole subtree before `World` calls any hooks, or leaves those to
 * the end of the wiring. Destruction is passed on to `World` too.
 */
#include "engine/scene/scene_object.h"

#include <stdexcept>

#include "engine/scene/world.h"

namespace engine {

SceneObject::SceneObject(std::string name, bool hasRect, engine::Transform* parent)
    : name(std::move(name)), hasRect(hasRect) {
  auto own = hasRect ? std::make_unique<engine::RectTransform>() : std::make_unique<engine::Transform>();
  transform = own.get();
  transform->object = this;
  transform->madeAs =
      hasRect ? &detail::componentType<engine::RectTransform> : &detail::componentType<engine::Transform>;
  transform->parent = parent;
  // A transform has no hooks, so it stays out of the lists that call them.
  transform->started = true;
  components.push_back(std::move(own));

  // `Siblings` picks the list by the parent, so the parent has to be set by now.
  transform->Siblings().push_back(transform);
  transform->FollowParent();
  if (parent) {
    layer = parent->Object().layer;
    activeInHierarchy = parent->Object().activeInHierarchy;
  }
}

SceneObject& SceneObject::Create(std::string name, Ref<engine::Transform> parent) {
  return World::Get().Adopt(
      std::unique_ptr<SceneObject>(new SceneObject(std::move(name), false, parent.Get())));
}

SceneObject& SceneObject::CreateRect(std::string name, Ref<engine::Transform> parent) {
  return World::Get().Adopt(
      std::unique_ptr<SceneObject>(new SceneObject(std::move(name), true, parent.Get())));
}

engine::RectTransform& SceneObject::RectTransform() const {
  if (!hasRect) throw std::logic_error('"' + name + "\" has no rectangle");
  return static_cast<engine::RectTransform&>(*transform);
}

void SceneObject::SetActive(bool active) {
  activeSelf = active;
  RefreshActivity();
}

// The flag is read on roots only, so the object leaves its parent first; its world pose stays.
void SceneObject::KeepAcrossScenes() {
  transform->SetParent(nullptr);
  keptAcrossScenes = true;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  // The reference stays good when the vector grows, because only the owning pointers move.
  Component& attached = *components.emplace_back(std::move(component));
  attached.object = this;
  if (!World::Get().HoldBack(*this)) attached.Reconcile();
  return attached;
}

void SceneObject::RefreshActivity() {
  if (PropagateActivity() && !World::Get().HoldBack(*this)) World::Get().Reconcile(*this);
}

// Stops where nothing changes: when a parent wakes, a child with `activeSelf` false stays inactive
// and its subtree is not entered. Returns whether this object changed, and leaves the enabling and
// disabling hooks to the caller.
bool SceneObject::PropagateActivity() {
  const engine::Transform* parent = transform->parent;
  const bool active = activeSelf && !prototype && (!parent || parent->Object().activeInHierarchy);
  if (active == activeInHierarchy) return false;
  activeInHierarchy = active;
  if (!active) {
    for (const auto& component : components) component->StopAllRoutines();
  }
  for (const engine::Transform* child : transform->Children()) child->Object().PropagateActivity();
  return true;
}

void Destroy(Ref<SceneObject> object, float delay) { World::Get().DestroyLater(object, delay); }

void Destroy(Ref<Component> component) { World::Get().DestroyLater(component); }

void DestroyNow(Ref<SceneObject> object) {
  if (object) World::Get().DestroyNow(*object);
}

void DestroyNow(Ref<Component> component) {
  if (component) World::Get().DestroyNow(*component);
}

std::vector<Ref<SceneObject>> RootObjects() { return World::Get().RootObjects(); }

Ref<SceneObject> FindObject(std::string_view name, Inactive inactive) {
  Ref<SceneObject> found;
  const auto match = [&](SceneObject& object) {
    // The visit cannot be cut short, so `!found` keeps the first match from being replaced.
    if (!found && object.Name() == name) found = object;
  };
  for (const auto& root : RootObjects()) root->Visit(match, inactive);
  return found;
}

}  // namespace engine
