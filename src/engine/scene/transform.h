#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

/// What reparenting leaves unchanged.
enum class Keep { World, Local };

/// Hears when a transform's world pose may have changed, once until the pose is read again.
class TransformWatcher {
 public:
  /// Called in the middle of the change: it may only take note.
  virtual void OnTransformChanged() = 0;

 protected:
  ~TransformWatcher() = default;
};

/// An object's place in the hierarchy and in space. Values without "Local" are in world space.
class Transform : public Component {
 public:
  Ref<Transform> Parent() const { return parent; }
  Transform& Root();

  /// Makes this the last child of `newParent`, or a root of the scene when that is empty.
  void SetParent(Ref<Transform> newParent, Keep keep = Keep::World);

  /// True for `ancestor` itself and all below it.
  bool IsWithin(const Transform& ancestor) const;

  /// In sibling order. Copy it before a loop that reparents or destroys at once.
  std::span<Transform* const> Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }

  /// Throws `std::out_of_range` when there is no such child.
  Transform& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }

  /// A direct child by name, or a descendant by names separated by '/'.
  Ref<Transform> Find(std::string_view path) const;

  int SiblingIndex() const;

  /// An index past the end makes this the last sibling.
  void SetSiblingIndex(int index);

  Vec3 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return localRotation; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEulerAngles() const { return engine::EulerAngles(localRotation); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return Matrix()[3]; }
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

  /// The product of the local scales up to the root.
  Vec3 Scale() const { return parent ? parent->Scale() * localScale : localScale; }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  /// Turns the forward axis towards a point; nothing happens when the point is its own position.
  void LookAt(Vec3 point, Vec3 up = kUp);

  /// Turns by Euler angles about the object's own axes, or about the world's.
  void RotateLocal(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }
  void RotateWorld(Vec3 degrees) { SetRotation(Euler(degrees) * Rotation()); }

  /// From local to world space.
  const Mat4& Matrix() const {
    if (stale) Recompute();
    return matrix;
  }
  Vec3 ToWorldPoint(Vec3 localPoint) const { return Matrix() * Vec4(localPoint, 1); }
  Vec3 ToWorldDirection(Vec3 localDirection) const { return Rotation() * localDirection; }
  Vec3 ToLocalDirection(Vec3 direction) const { return glm::conjugate(Rotation()) * direction; }

  /// An axis that is scaled to nothing gives 0.
  Vec3 ToLocalPoint(Vec3 point) const;

  /// A watcher must be removed before it is destroyed.
  void AddWatcher(TransformWatcher& watcher) { watchers.push_back(&watcher); }
  void RemoveWatcher(TransformWatcher& watcher) { std::erase(watchers, &watcher); }

 protected:
  /// Called after the parent or the parent's rectangle changed.
  virtual void FollowParent() {}

  /// Called after the local position was set from outside.
  virtual void OnMoved() {}

  void StoreLocalPosition(Vec3 position);
  void NotifyChildren();

 private:
  friend class SceneObject;
  friend class World;

  std::vector<Transform*>& Siblings() const;
  void Invalidate();
  void Recompute() const;

  Transform* parent = nullptr;
  std::vector<Transform*> children;
  std::vector<TransformWatcher*> watchers;
  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1};
  mutable Mat4 matrix;
  mutable Quat rotation;
  mutable bool stale = true;
};

}  // namespace engine
