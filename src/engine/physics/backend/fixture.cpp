/*
 * Keeps a collider's convex shape, placement and tree leaf in step with the game, and answers
 * exact overlap and ray tests against them. Changes only raise flags and queue the fixture; `Sync`
 * later rebuilds what is outdated, then places it. What the shape serves as is settled there: a
 * trigger, a part of a body, which is told to rebuild itself, or else an obstacle of its own. The
 * shape does not exist before the first `Sync`, so the tests need that to have run.
 */
#include "engine/physics/backend/fixture.h"

#include <utility>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "engine/physics/backend/body.h"
#include "engine/physics/backend/shapes.h"
#include "engine/physics/backend/simulation.h"
#include "engine/scene/scene_object.h"

namespace engine::physics::detail {
namespace {

/// The gap between two solids, or minus their depth in each other; the normal points from `b` to `a`.
btPointCollector Gap(const btConvexShape& a, const btTransform& placementA, const btConvexShape& b,
                     const btTransform& placementB) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = placementA;
  input.m_transformB = placementB;
  btPointCollector gap;
  btGjkPairDetector(&a, &b, &simplex, &depth).getClosestPoints(input, gap, nullptr);
  return gap;
}

// No distance limit is set for the search, so a missing result does not mean far apart and counts
// as contact.
bool Touches(const btPointCollector& gap) { return !gap.m_hasResult || gap.m_distance <= 0; }

}  // namespace

Fixture::Fixture(Collider& collider) : collider(collider), serial(++Simulation::Get().lastSerial) {
  collider.Transform().AddWatcher(*this);
  Queue();
}

Fixture::~Fixture() {
  collider.Transform().RemoveWatcher(*this);
  Withdraw();
  if (leaf) Simulation::Get().tree.Remove(leaf);
}

void Fixture::Outdate() {
  outdated = true;
  Queue();
}

void Fixture::OnTransformChanged() {
  // Moves made while `presenting` still place the collider anew, but do not make `Sync` ask
  // whether its part changed.
  movedByGame = movedByGame || !Simulation::Get().presenting;
  Queue();
}

void Fixture::Queue() {
  if (!std::exchange(queued, true)) Simulation::Get().changedFixtures.emplace_back(this);
}

void Fixture::Sync() {
  if (outdated || (movedByGame && ChangedItsPart())) Rebuild();
  Place();
  queued = outdated = movedByGame = false;
}

bool Fixture::ChangedItsPart() const {
  if (!Alike(collider.Transform().Scale(), scale) || collider.AttachedBody() != body) return true;
  if (!body || trigger) return false;
  // A collider carried along by its body keeps its relative pose: when the two go from 10 and 12
  // to 15 and 17 along x, the offset stays 2 and the body need not be rebuilt.
  const Pose now = PoseInBody();
  return !Alike(now.position, poseInBody.position) || !Alike(now.rotation, poseInBody.rotation);
}

Pose Fixture::PoseInBody() const {
  return Pose::Of(collider.Transform()).Within(Pose::Of(body->Transform()));
}

void Fixture::Rebuild() {
  // Must come first: it reads the old `trigger` and `body` to undo them, and drops the obstacle
  // that points to the shape replaced below.
  Withdraw();
  scale = collider.Transform().Scale();
  const Geometry geometry = collider.GeometryAt(scale);
  shape = MakeShape(geometry);
  center = geometry.center;
  body = collider.AttachedBody();
  trigger = collider.IsTrigger();

  if (trigger) {
    Simulation::Get().triggers.Add(*this);
  } else if (body) {
    poseInBody = PoseInBody();
    Body::Of(*body).Outdate();
  }
}

void Fixture::Withdraw() {
  RemoveObstacle();
  if (trigger) {
    Simulation::Get().triggers.Remove(*this);
  } else if (body) {
    Body::Of(*body).Outdate();
  }
}

void Fixture::Place() {
  Simulation& simulation = Simulation::Get();
  placement = ToBullet(Pose::Of(collider.Transform()).Shifted(center));
  if (leaf) {
    simulation.tree.Move(leaf, Volume());
  } else {
    leaf = simulation.tree.Insert(*this, Volume());
  }

  if (trigger || body) return;
  // Replaced rather than moved, which wakes the neighbours at both the old and the new place.
  RemoveObstacle();
  obstacle = std::make_unique<btCollisionObject>();
  obstacle->setCollisionShape(shape.get());
  obstacle->setWorldTransform(placement);
  simulation.dynamics.AddObstacle(*obstacle, collider.Object().Layer(), collider.Material());
}

void Fixture::RemoveObstacle() {
  if (obstacle) Simulation::Get().dynamics.RemoveObstacle(*obstacle);
  obstacle.reset();
}

bool Fixture::MayTrigger(const Fixture& other) const {
  const SceneObject& own = collider.Object();
  const SceneObject& others = other.collider.Object();
  // Without the null check, two colliders that have no body would pass for parts of one.
  if (&own == &others || (body && body == other.body)) return false;
  return Simulation::Get().dynamics.layers.Collide(own.Layer(), others.Layer());
}

btDbvtVolume Fixture::Volume() const { return VolumeOf(*shape, placement); }

bool Fixture::Overlaps(const btConvexShape& other, const btTransform& otherPlacement) const {
  return Intersect(Volume(), VolumeOf(other, otherPlacement)) &&
         Touches(Gap(other, otherPlacement, *shape, placement));
}

std::optional<RaycastHit> Fixture::Raycast(const Ray& ray) const {
  constexpr int kMostAdvances = 32;
  constexpr float kCloseEnough = 1e-3f;

  // Nothing of a convex solid lies in front of the plane at its nearest point, so the ray may skip to it.
  const btSphereShape tip(0);
  float distance = 0;
  for (int i = 0; i < kMostAdvances; ++i) {
    const btPointCollector gap = Gap(tip, ToBullet(Pose{ray.At(distance)}), *shape, placement);
    // A ray that starts inside or on the surface hits nothing.
    if (i == 0 && Touches(gap)) break;
    const Vec3 normal = FromBullet(gap.m_normalOnBInWorld);
    if (gap.m_distance < kCloseEnough) return RaycastHit{collider, ray.At(distance), normal, distance};
    const float approach = -glm::dot(normal, ray.direction);
    if (approach < kCloseEnough) break;
    // With a gap of 2 and an approach of 0.5, the plane is 4 further along the ray.
    distance += gap.m_distance / approach;
  }
  return std::nullopt;
}

}  // namespace engine::physics::detail
