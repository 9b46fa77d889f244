/*
 * Works on the scene hierarchy through component and transform handles, mostly by stepping from
 * the component to its object or transform and leaving the work to SceneObjectExt, TransformExt or
 * the engine. Direct children come from the transform's own child list, deeper ones from a subtree
 * search. No state is kept between calls.
 */
#include "extension/component_ext.h"

#include "engine/physics/collider.h"
#include "extension/transform_ext.h"

namespace BroventGames::ComponentExt {

void SetParentAndResetTransform(ComponentRef component, SceneObjectExt::Place parent) {
  // The move comes first, so the reset acts on the transform as it stands under its new parent.
  SceneObjectExt::SetParent(component->Object(), parent);
  TransformExt::Reset(component->Transform());
}

void AddChild(ComponentRef parent, ComponentRef child) { child->Transform().SetParent(parent->Transform()); }

bool IsLastChild(ComponentRef component) {
  const TransformRef parent = component->Transform().Parent();
  // A root has an empty parent handle and gives false. Otherwise the list holds at least this
  // transform, so back() has an element to return.
  return parent && parent->Children().back() == &component->Transform();
}

std::vector<ObjectRef> GetChildren(TransformRef transform) {
  std::vector<ObjectRef> children;
  for (const engine::Transform* child : transform->Children()) children.emplace_back(child->Object());
  return children;
}

std::vector<TransformRef> GetChildrenTransforms(TransformRef transform) {
  return {transform->Children().begin(), transform->Children().end()};
}

std::vector<ObjectRef> GetAllChildren(TransformRef transform, bool includeInactive, bool) {
  return SceneObjectExt::GetChildren(transform->Object(), includeInactive);
}

std::vector<TransformRef> GetAllChildrenTransforms(TransformRef transform, bool includeInactive) {
  return GetComponentsInChildrenWithoutSelf<engine::Transform>(transform, includeInactive);
}

void SetActiveChildren(TransformRef transform, bool isActive) {
  // Loops over a copied list, so a hierarchy change during activation does not disturb the
  // iteration.
  for (const ObjectRef& child : GetChildren(transform)) SceneObjectExt::SetActiveIfNotNull(child, isActive);
}

void SetActiveChildren(TransformRef parent, int from, int to, bool isActive) {
  for (int i = from; i < to; ++i) parent->Child(i).Object().SetActive(isActive);
  // With five children, from 1 and to 3, children 1 and 2 get isActive, 3 and 4 the opposite, and
  // 0 keeps its state. When from exceeds to, the first loop does nothing and this one starts at
  // from.
  for (int i = std::max(from, to); i < parent->ChildCount(); ++i)
    parent->Child(i).Object().SetActive(!isActive);
}

void IsTrigger(engine::Ref<engine::Collider> collider, bool isTrigger) {
  collider->Object().GetComponent<engine::Collider>()->SetTrigger(isTrigger);
}

void IsTriggerAll(TransformRef transform, bool isTrigger, bool includeInactive) {
  const auto inactive = SceneObjectExt::InactiveIf(includeInactive);
  for (const auto& collider : transform->Object().GetComponentsInChildren<engine::Collider>(inactive)) {
    collider->SetTrigger(isTrigger);
  }
}

}  // namespace BroventGames::ComponentExt
