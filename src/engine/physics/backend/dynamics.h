#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/backend/layer_matrix.h"
#include "engine/physics/collider.h"

namespace engine::physics::detail {

/// Bullet's world, tuned for many obstacles and short-lived rubble. Bodies apply their own gravity and drag.
class Dynamics final : private btOverlapFilterCallback {
 public:
  LayerMatrix layers;

  Dynamics();

  /// An obstacle is known to the broad phase only, so that no loop of a step visits it.
  void AddObstacle(btCollisionObject& obstacle, int layer, const PhysicsMaterial& material);
  void RemoveObstacle(btCollisionObject& obstacle);

  void AddBody(btRigidBody& body, int layer, const PhysicsMaterial& material);
  void RemoveBody(btRigidBody& body);

  void AddConstraint(btTypedConstraint& constraint) { world.addConstraint(&constraint, true); }
  void RemoveConstraint(btTypedConstraint& constraint) { world.removeConstraint(&constraint); }

  void Step();

 private:
  class World final : public btDiscreteDynamicsWorld {
   public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

   private:
    // These serve continuous collision detection, which is off, and would visit even sleeping bodies.
    void predictUnconstraintMotion(btScalar) override {}
    void createPredictiveContacts(btScalar) override {}
  };

  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  void WakeNeighbours(const btCollisionObject& object);

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  World world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace engine::physics::detail
