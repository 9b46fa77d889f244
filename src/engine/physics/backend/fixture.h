#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/physics/backend/pose.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace engine::physics::detail {

/// An enabled collider's presence in the simulation: a leaf of the tree, and besides that a trigger, an
/// obstacle or a part of a body. It does no work until it hears of a change.
class Fixture final : public Tracked, private TransformWatcher {
 public:
  Collider& collider;
  const std::uint64_t serial;           ///< Rises in the order of enabling.
  std::vector<std::uint64_t> touching;  ///< The serials of what a trigger overlapped in the last step.

  explicit Fixture(Collider& collider);
  ~Fixture() override;

  /// Has it made anew from its collider at the next `Sync`.
  void Outdate();

  /// Catches up with the collider and its transform.
  void Sync();

  /// False within one object or one body, and for layers that ignore each other.
  bool MayTrigger(const Fixture& other) const;

  btDbvtVolume Volume() const;
  bool Overlaps(const btConvexShape& other, const btTransform& otherPlacement) const;
  bool Overlaps(const Fixture& other) const { return Overlaps(*other.shape, other.placement); }
  std::optional<RaycastHit> Raycast(const Ray& ray) const;

 private:
  void OnTransformChanged() override;
  void Queue();
  bool ChangedItsPart() const;
  Pose PoseInBody() const;
  void Rebuild();
  void Withdraw();
  void Place();
  void RemoveObstacle();

  std::unique_ptr<btConvexShape> shape;
  btTransform placement;  ///< Of the shape's centre.
  Vec3 center;
  Vec3 scale;
  Ref<RigidBody> body;
  Pose poseInBody;
  btDbvtNode* leaf = nullptr;
  std::unique_ptr<btCollisionObject> obstacle;
  bool trigger = false;
  bool queued = false;
  bool outdated = true;
  bool movedByGame = false;
};

}  // namespace engine::physics::detail
