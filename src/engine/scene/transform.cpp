/*
 * Keeps the tree of transforms and their poses. Setters store local values and mark the subtree
 * stale; a read of the world matrix or rotation recomputes it through the parents on demand.
 * World-space setters first convert their value into the parent's space.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Divides axis by axis, and an axis with divisor 0 keeps its fallback: (6, 4, 2) by (2, 0, 1) with
// fallback (1, 1, 1) gives (3, 1, 2).
Vec3 DivideOr(Vec3 value, Vec3 divisor, Vec3 fallback) {
  for (int axis = 0; axis < 3; ++axis) {
    if (divisor[axis] != 0) fallback[axis] = value[axis] / divisor[axis];
  }
  return fallback;
}

}  // namespace

Transform& Transform::Root() { return parent ? parent->Root() : *this; }

void Transform::SetParent(Ref<Transform> newParent, Keep keep) {
  Transform* const target = newParent.Get();
  if (target == parent) return;
  if (target && target->IsWithin(*this)) throw std::logic_error("An object cannot be put below itself");

  // Read before the parent changes, since they derive from it. The read also clears `stale`, so
  // that `Invalidate` below reaches the watchers and children.
  const Vec3 worldPosition = Position();
  const Quat worldRotation = Rotation();
  const Vec3 worldScale = Scale();

  std::erase(Siblings(), this);
  parent = target;
  Siblings().push_back(this);
  Invalidate();
  FollowParent();

  if (keep == Keep::World) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    SetLocalScale(parent ? DivideOr(worldScale, parent->Scale(), localScale) : worldScale);
  }
  // Comes last because hooks may run in it, and they must find the new parent and pose.
  Object().RefreshActivity();
}

bool Transform::IsWithin(const Transform& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<Transform> Transform::Find(std::string_view path) const {
  const auto slash = path.find('/');
  for (Transform* child : children) {
    if (child->Object().Name() == path) return child;
    // A failed search goes on with the next sibling: for "arm/hand" a second "arm" is tried when
    // the first has no "hand".
    if (slash == path.npos || child->Object().Name() != path.substr(0, slash)) continue;
    if (const auto found = child->Find(path.substr(slash + 1))) return found;
  }
  return {};
}

int Transform::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  std::erase(siblings, this);
  // The limit is the size without this one: among 3 siblings, index 5 becomes 2, the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Transform::SetLocalPosition(Vec3 position) {
  StoreLocalPosition(position);
  OnMoved();
}

void Transform::SetLocalRotation(Quat value) {
  // Unit length lets the conjugate serve as the inverse elsewhere.
  localRotation = glm::normalize(value);
  Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
  localScale = scale;
  Invalidate();
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(parent ? parent->ToLocalPoint(position) : position);
}

Quat Transform::Rotation() const {
  if (stale) Recompute();
  return rotation;
}

void Transform::SetRotation(Quat value) {
  SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != Vec3()) SetRotation(LookRotation(direction, up));
}

Vec3 Transform::ToLocalPoint(Vec3 point) const {
  const Vec3 inParent = parent ? parent->ToLocalPoint(point) : point;
  // Undoes offset, rotation and scale in that order: without rotation, x = 16 with an offset of 10
  // and a scale of 2 gives 3.
  return DivideOr(glm::conjugate(localRotation) * (inParent - localPosition), localScale, {});
}

void Transform::StoreLocalPosition(Vec3 position) {
  if (position == localPosition) return;
  localPosition = position;
  Invalidate();
}

void Transform::NotifyChildren() {
  for (Transform* child : children) child->FollowParent();
}

std::vector<Transform*>& Transform::Siblings() const {
  return parent ? parent->children : World::Get().roots;
}

void Transform::Invalidate() {
  // All below a stale transform is stale already.
  if (std::exchange(stale, true)) return;
  for (TransformWatcher* watcher : watchers) watcher->OnTransformChanged();
  for (Transform* child : children) child->Invalidate();
}

void Transform::Recompute() const {
  matrix = Compose(localPosition, localRotation, localScale);
  rotation = localRotation;
  if (parent) {
    // `Matrix` also refreshes the parent's `rotation`, which is then read directly, so this has to
    // come first.
    matrix = parent->Matrix() * matrix;
    rotation = parent->rotation * rotation;
  }
  stale = false;
}

}  // namespace engine
