#pragma once

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/backend/pose.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine::physics::detail {

/// A rigid body's presence in the simulation. Its poses are those of the object's origin; Bullet's
/// body stands at the centre of mass.
class Body final : private TransformWatcher {
 public:
  btRigidBody rigid{0, nullptr, nullptr};

  explicit Body(RigidBody& owner);
  static Body& Of(const RigidBody& owner) { return *owner.body; }

  void Enter();
  void Leave();

  /// Has it made anew from its component and colliders at the next `Sync`.
  void Outdate() { outdated = true; }

  void Push(glm::dvec3 velocityChange);
  void Wake();
  void Halt();

  /// Catches up with what the game did to the component and its transform.
  void Sync();
  void BeforeStep();
  void AfterStep();

  /// Moves the transform to `fraction` of the way through the last step. Parents go first.
  void Present(float fraction);

  bool IsSimulated() const { return rigid.isInWorld(); }
  int Depth() const { return depth; }
  Vec3 CenterOfMass() const { return centerOfMass; }

 private:
  void OnTransformChanged() override { moved = true; }
  void RefreshColliders();
  void FollowTransform();
  void Rebuild();
  PhysicsMaterial BuildShape();
  void LeaveDynamics();

  RigidBody& owner;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;  ///< The last is the whole.
  Vec3 centerOfMass;
  glm::dvec3 push;
  Pose previous;
  Pose current;
  Pose shown;     ///< What the transform was last known to be.
  int depth = 0;  ///< In the hierarchy.
  float secondsLeftAlone = 0;
  bool outdated = true;
  bool moved = false;
  bool awake = false;
  bool shownAtRest = false;
};

}  // namespace engine::physics::detail
