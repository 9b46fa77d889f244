#pragma once

#include <span>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/math/vector.h"

namespace engine::physics::detail {

class Fixture;

btDbvtVolume VolumeOf(const btCollisionShape& shape, const btTransform& placement);

/// Finds colliders by their bounding boxes, for queries and triggers. An answer is in the order in which
/// the colliders were enabled, and good until the next question.
class ColliderTree {
 public:
  btDbvtNode* Insert(Fixture& fixture, const btDbvtVolume& volume) { return tree.insert(volume, &fixture); }
  void Move(btDbvtNode* leaf, btDbvtVolume volume);
  void Remove(btDbvtNode* leaf) { tree.remove(leaf); }

  int Size() const { return tree.m_leaves; }

  std::span<Fixture* const> Near(const btDbvtVolume& volume) const;
  std::span<Fixture* const> Along(Vec3 from, Vec3 to) const;

 private:
  std::span<Fixture* const> Sorted() const;

  btDbvt tree;
  mutable std::vector<Fixture*> found;
};

}  // namespace engine::physics::detail
