/*
 * Steps Bullet's world and decides what may collide in it. Bodies are added to the world itself,
 * obstacles only to its broad phase, and both carry their layer as user index, which the pair
 * filter and the waking of neighbours read back. The layer must therefore be set before an object
 * gets its proxy, and the proxy must exist whenever neighbours are woken.
 */
#include "engine/physics/backend/dynamics.h"

#include "engine/core/time.h"

namespace engine::physics::detail {
namespace {

constexpr int kSolverIterations = 6;
constexpr float kSecondsStillBeforeSleep = 0.4f;
constexpr float kOverlapRemovedPerStep = 0.3f;
constexpr float kSlowestBounce = 1.5f;

btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy) {
  return *static_cast<btCollisionObject*>(proxy.m_clientObject);
}

/// The layer is kept as the object's user index.
void Describe(btCollisionObject& object, int layer, const PhysicsMaterial& material) {
  object.setUserIndex(layer);
  object.setFriction(material.friction);
  object.setRestitution(material.bounciness);
}

}  // namespace

Dynamics::Dynamics() {
  // This and the two callbacks below are globals of Bullet, shared by all worlds in the process.
  gDeactivationTime = kSecondsStillBeforeSleep;
  // The mean replaces Bullet's product: frictions of 0.6 and 0.2 give 0.4 rather than 0.12.
  gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) / 2;
  };
  gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) / 2;
  };

  // With this callback set, the pair cache asks it instead of comparing groups and masks, so the
  // filters given to proxies decide nothing.
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
  world.setGravity({0, 0, 0});
  world.setForceUpdateAllAabbs(false);
  world.getDispatchInfo().m_useContinuous = false;

  btContactSolverInfo& solving = world.getSolverInfo();
  solving.m_numIterations = kSolverIterations;
  solving.m_restitutionVelocityThreshold = kSlowestBounce;
  // Every overlap is undone by moving the bodies, never by speeding them up, so nothing bursts apart.
  solving.m_splitImpulsePenetrationThreshold = 0;
  solving.m_erp2 = kOverlapRemovedPerStep;
}

void Dynamics::AddObstacle(btCollisionObject& obstacle, int layer, const PhysicsMaterial& material) {
  Describe(obstacle, layer, material);
  // Counts as inactive, so its pair with a sleeping body skips the narrow phase.
  obstacle.setActivationState(ISLAND_SLEEPING);
  const btCollisionShape& shape = *obstacle.getCollisionShape();
  btVector3 min, max;
  shape.getAabb(obstacle.getWorldTransform(), min, max);
  obstacle.setBroadphaseHandle(broadphase.createProxy(min, max, shape.getShapeType(), &obstacle,
                                                      btBroadphaseProxy::StaticFilter,
                                                      btBroadphaseProxy::AllFilter, &dispatcher));
  WakeNeighbours(obstacle);
}

void Dynamics::RemoveObstacle(btCollisionObject& obstacle) {
  WakeNeighbours(obstacle);
  broadphase.destroyProxy(obstacle.getBroadphaseHandle(), &dispatcher);
}

void Dynamics::AddBody(btRigidBody& body, int layer, const PhysicsMaterial& material) {
  Describe(body, layer, material);
  world.addRigidBody(&body);
  body.activate(true);
}

void Dynamics::RemoveBody(btRigidBody& body) {
  WakeNeighbours(body);
  world.removeRigidBody(&body);
}

// Zero substeps makes Bullet advance once by exactly this time, with no remainder carried over.
void Dynamics::Step() { world.stepSimulation(time::kPhysicsStep, 0); }

bool Dynamics::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  const btCollisionObject& first = ObjectOf(*a);
  const btCollisionObject& second = ObjectOf(*b);
  if (first.isStaticOrKinematicObject() && second.isStaticOrKinematicObject()) return false;
  return layers.Collide(first.getUserIndex(), second.getUserIndex());
}

void Dynamics::WakeNeighbours(const btCollisionObject& object) {
  // Obstacles are not in the world's list, so an empty one means there is no body to wake.
  if (world.getNumCollisionObjects() == 0) return;

  struct Waker final : btBroadphaseAabbCallback {
    const LayerMatrix& layers;
    int layer;

    Waker(const LayerMatrix& layers, int layer) : layers(layers), layer(layer) {}

    bool process(const btBroadphaseProxy* proxy) override {
      // Without force, `activate` leaves static and kinematic objects alone, so obstacles stay
      // asleep.
      if (layers.Collide(layer, ObjectOf(*proxy).getUserIndex())) ObjectOf(*proxy).activate();
      return true;
    }
  } waker(layers, object.getUserIndex());
  const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
  broadphase.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

}  // namespace engine::physics::detail
