/*
 * Finds fixtures whose bounding boxes meet a box or a segment, by walking a dynamic tree whose
 * leaves point to them. Both queries go through a collector that empties and refills the one
 * `found` buffer, which is then sorted in place and handed out as a span. The boxes alone are
 * tested, so the shapes themselves may still miss.
 */
#include "engine/physics/backend/collider_tree.h"

#include <algorithm>

#include "engine/physics/backend/fixture.h"

namespace engine::physics::detail {
namespace {

/// A collider that has moved gets a box this much too large, so that the next small moves cost nothing.
constexpr float kSlack = 0.4f;

struct Collector final : btDbvt::ICollide {
  std::vector<Fixture*>& found;

  explicit Collector(std::vector<Fixture*>& found) : found(found) { found.clear(); }

  using ICollide::Process;
  void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Fixture*>(leaf->data)); }
};

}  // namespace

btDbvtVolume VolumeOf(const btCollisionShape& shape, const btTransform& placement) {
  btVector3 min, max;
  shape.getAabb(placement, min, max);
  return btDbvtVolume::FromMM(min, max);
}

void ColliderTree::Move(btDbvtNode* leaf, btDbvtVolume volume) { tree.update(leaf, volume, kSlack); }

std::span<Fixture* const> ColliderTree::Near(const btDbvtVolume& volume) const {
  Collector collector(found);
  tree.collideTV(tree.m_root, volume, collector);
  return Sorted();
}

std::span<Fixture* const> ColliderTree::Along(Vec3 from, Vec3 to) const {
  Collector collector(found);
  btDbvt::rayTest(tree.m_root, ToBullet(from), ToBullet(to), collector);
  return Sorted();
}

std::span<Fixture* const> ColliderTree::Sorted() const {
  // The tree yields leaves in an order that depends on its balance; serials make the answer
  // repeatable.
  std::ranges::sort(found, {}, &Fixture::serial);
  return found;
}

}  // namespace engine::physics::detail
