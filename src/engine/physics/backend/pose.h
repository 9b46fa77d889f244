#pragma once

#include <LinearMath/btTransform.h>

#include "engine/scene/transform.h"

/// The headers of this folder include Bullet's; only the sources of engine/physics include them.
namespace engine::physics::detail {

/// A position and a rotation, without scale.
struct Pose {
  Vec3 position;
  Quat rotation;

  static Pose Of(const Transform& transform) { return {transform.Position(), transform.Rotation()}; }

  /// This pose moved along its own axes.
  Pose Shifted(Vec3 offset) const { return {position + rotation * offset, rotation}; }

  /// This pose as seen from `frame`.
  Pose Within(const Pose& frame) const {
    const Quat back = glm::conjugate(frame.rotation);
    return {back * (position - frame.position), back * rotation};
  }
};

/// Equal but for rounding.
inline bool Alike(Vec3 a, Vec3 b) { return SqrLength(a - b) < 1e-8f; }
inline bool Alike(Quat a, Quat b) { return Alike(a * kRight, b * kRight) && Alike(a * kUp, b * kUp); }

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

inline btTransform ToBullet(const Pose& pose) {
  const Quat& q = pose.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Pose FromBullet(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

}  // namespace engine::physics::detail
