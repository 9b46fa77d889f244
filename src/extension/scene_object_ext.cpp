/*
 * Changes a scene object's parent, layer, pose and activity, and gathers its relatives, keeping no
 * state between calls. Upward walks follow the parent until there is none; downward walks hand a
 * callback to `Visit`. Larger operations build on smaller ones, so what `GetChildren` lists by
 * default also decides which descendants `SetLayer` reaches. Pose resets and the switching of
 * children are passed on to the transform and component helpers.
 */
#include "extension/scene_object_ext.h"

#include <algorithm>

#include "extension/component_ext.h"
#include "extension/transform_ext.h"

namespace BroventGames::SceneObjectExt {

void SetParent(ObjectRef object, Place parent, bool worldPositionStays) {
  object->Transform().SetParent(parent.transform,
                                worldPositionStays ? engine::Keep::World : engine::Keep::Local);
}

void SafeSetParent(ObjectRef object, Place parent) {
  // The parent's layer is read first, so an empty place throws here, before the object is changed;
  // `SetParent` alone would accept it.
  object->SetLayer(parent.transform->Object().Layer());
  SetParent(object, parent, false);
}

std::vector<ObjectRef> GetAllParent(ObjectRef object) {
  std::vector<ObjectRef> parents;
  for (auto above = GetParent(object); above; above = above->Parent()) parents.emplace_back(above->Object());
  return parents;
}

// Recurses up to the root and adds names on the way back: for C under B under A, the inner call
// gives "A/B" and this one appends "/C".
std::string GetRootPath(ObjectRef object) {
  const auto parent = GetParent(object);
  return parent ? GetRootPath(parent->Object()) + "/" + object->Name() : object->Name();
}

engine::Ref<engine::Transform> GetLastChild(ObjectRef object) {
  // Without children the index is -1, which `GetChild` rejects.
  return GetChild(object, object->Transform().ChildCount() - 1);
}

std::vector<ObjectRef> GetChildren(ObjectRef object, bool includeInactive) {
  std::vector<ObjectRef> descendants;
  for (const engine::Transform* child : object->Transform().Children()) {
    // Each visit starts at a child, which keeps the object itself out of the list.
    child->Object().Visit([&](engine::SceneObject& each) { descendants.emplace_back(each); },
                          InactiveIf(includeInactive));
  }
  return descendants;
}

ObjectRef FindDeep(ObjectRef object, std::string_view name, bool includeInactive) {
  ObjectRef found;
  object->Visit(
      [&](engine::SceneObject& each) {
        // The visit goes on after a match, so `!found` is what keeps the first one rather than the
        // last.
        if (!found && each.Name() == name) found = each;
      },
      InactiveIf(includeInactive));
  return found;
}

void Reset(ObjectRef object) { TransformExt::Reset(object->Transform()); }
void CenterOnChildren(ObjectRef parent) { TransformExt::CenterOnChildren(parent->Transform()); }

void LookAt(ObjectRef object, Place target, engine::Vec3 worldUp) {
  LookAt(object, target.transform->Position(), worldUp);
}

void LookAt(ObjectRef object, engine::Vec3 point, engine::Vec3 worldUp) {
  object->Transform().LookAt(point, worldUp);
}

void SetLayer(ObjectRef object, std::string_view layerName, bool includeChild) {
  const int layer = engine::LayerNamed(layerName);
  object->SetLayer(layer);
  if (!includeChild) return;
  for (const ObjectRef& descendant : GetChildren(object)) descendant->SetLayer(layer);
}

void SetLayerRecursively(ObjectRef object, int layer) {
  object->Visit([layer](engine::SceneObject& each) { each.SetLayer(layer); });
}

void SetLayerRecursively(ObjectRef object, std::string_view layerName) {
  SetLayerRecursively(object, engine::LayerNamed(layerName));
}

void SetActiveIfNotNull(ObjectRef object, bool isActive) {
  if (object) object->SetActive(isActive);
}

void SetActiveChildren(ObjectRef parent, bool isActive) {
  ComponentExt::SetActiveChildren(parent->Transform(), isActive);
}

void EnableObjs(const std::vector<ObjectRef>& objects, bool doEnable) {
  // An empty handle throws midway, leaving the objects before it already switched.
  for (const ObjectRef& object : objects) object->SetActive(doEnable);
}

void ToggleActive(ObjectRef object, bool isActive) {
  // An object already in the wanted state is still switched twice: with `true`, off and then on.
  object->SetActive(!isActive);
  object->SetActive(isActive);
}

void DestroyAllChild(engine::Ref<engine::Transform> transform) {
  for (const ObjectRef& child : ComponentExt::GetChildren(transform)) engine::DestroyNow(child);
}

bool HasMissingScript(ObjectRef object) {
  return std::ranges::any_of(object->Components(), [](const auto& slot) { return !slot; });
}

}  // namespace BroventGames::SceneObjectExt
