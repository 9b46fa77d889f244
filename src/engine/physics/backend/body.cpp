#include "engine/physics/backend/body.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/physics/backend/link.h"
#include "engine/physics/backend/shapes.h"
#include "engine/physics/backend/simulation.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace engine::physics::detail {
namespace {

/// A body is this much thinner than its colliders, so that one cut from a wall is not wedged in it.
constexpr float kClearance = 0.01f;

constexpr float kStillSpeed = 0.3f;
constexpr float kStillSpin = 0.45f;

/// A heap sleeps only when all of it is still, and some piece of it always creeps. So what counts as still
/// widens once a body has been left alone for a while, though never as far as the top of a throw.
constexpr float kSecondsOfStrictness = 2;
constexpr float kLeniencePerSecond = 2;
constexpr float kMostLenience = 5;

/// A body without colliders turns like a ball of one unit across.
constexpr float kBareInertia = 0.1f;

template <class Vector>
Vector Capped(Vector v, typename Vector::value_type longest) {
  const auto length = glm::length(v);
  if (!std::isfinite(length)) return {};
  return length > longest ? v * (longest / length) : v;
}

float Retained(float drag) { return std::max(0.f, 1 - drag * time::kPhysicsStep); }

/// 1 for each axis that is free and 0 for each that is frozen; `x` is the flag of the first.
btVector3 Freedom(BodyConstraints constraints, BodyConstraints x) {
  const auto isFree = [&](int axis) {
    return static_cast<unsigned>(constraints) & (static_cast<unsigned>(x) << axis) ? 0.f : 1.f;
  };
  return {isFree(0), isFree(1), isFree(2)};
}

int DepthOf(const Transform& transform) { return transform.Parent() ? DepthOf(*transform.Parent()) + 1 : 0; }

}  // namespace

Body::Body(RigidBody& owner) : owner(owner) { rigid.setFlags(BT_DISABLE_WORLD_GRAVITY); }

void Body::Enter() {
  owner.Transform().AddWatcher(*this);
  Simulation::Get().bodies.push_back(this);
  previous = current = shown = Pose::Of(owner.Transform());
  depth = DepthOf(owner.Transform());
  Outdate();
  RefreshColliders();
}

void Body::Leave() {
  owner.Transform().RemoveWatcher(*this);
  std::erase(Simulation::Get().bodies, this);
  LeaveDynamics();
  Halt();
  RefreshColliders();
}

void Body::RefreshColliders() {
  for (const auto& collider : owner.Object().GetComponentsInChildren<Collider>()) collider->Refresh();
}

void Body::Push(glm::dvec3 velocityChange) {
  push += velocityChange;
  Wake();
}

void Body::Wake() {
  rigid.activate(true);
  secondsLeftAlone = 0;
}

void Body::Halt() {
  push = {};
  rigid.setLinearVelocity({0, 0, 0});
  rigid.setAngularVelocity({0, 0, 0});
}

void Body::Sync() {
  if (std::exchange(moved, false)) FollowTransform();
  if (std::exchange(outdated, false)) Rebuild();
}

void Body::FollowTransform() {
  const Pose pose = Pose::Of(owner.Transform());
  const bool turned = pose.rotation != shown.rotation;
  if (!turned && pose.position == shown.position) return;

  // The transform lags behind the body, so only what the game really changed is taken over: one that
  // clamps a body's x in every frame does not slow it down along z.
  for (int axis = 0; axis < 3; ++axis) {
    if (pose.position[axis] == shown.position[axis]) continue;
    previous.position[axis] = current.position[axis] = pose.position[axis];
  }
  if (!Alike(pose.rotation, shown.rotation) || owner.kinematic) {
    previous.rotation = current.rotation = pose.rotation;
  }
  shown = pose;
  depth = DepthOf(owner.Transform());
  rigid.setWorldTransform(ToBullet(current.Shifted(centerOfMass)));
  rigid.updateInertiaTensor();
  Wake();
}

void Body::Rebuild() {
  LeaveDynamics();
  const PhysicsMaterial material = BuildShape();
  btCollisionShape& shape = *shapes.back();
  rigid.setCollisionShape(&shape);

  if (owner.kinematic) previous = current = shown;
  const float mass = owner.kinematic ? 0 : owner.mass;
  btVector3 inertia = ToBullet(Vec3(mass * kBareInertia));
  if (shape.getShapeType() != EMPTY_SHAPE_PROXYTYPE) shape.calculateLocalInertia(mass, inertia);
  rigid.setMassProps(mass, inertia);
  rigid.setCollisionFlags(owner.kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
  rigid.setLinearFactor(Freedom(owner.constraints, BodyConstraints::FreezePositionX));
  rigid.setAngularFactor(Freedom(owner.constraints, BodyConstraints::FreezeRotationX));

  const btTransform placement = ToBullet(current.Shifted(centerOfMass));
  rigid.setCenterOfMassTransform(placement);
  rigid.setInterpolationWorldTransform(placement);
  Simulation::Get().dynamics.AddBody(rigid, owner.Object().Layer(), material);
}

PhysicsMaterial Body::BuildShape() {
  PhysicsMaterial material;
  std::vector<Pose> parts;
  shapes.clear();
  centerOfMass = {};
  for (const auto& collider : owner.Object().GetComponentsInChildren<Collider>()) {
    if (!collider->IsActiveAndEnabled() || collider->IsTrigger()) continue;
    if (collider->AttachedBody().Get() != &owner) continue;
    const Geometry geometry = collider->GeometryAt(collider->Transform().Scale());
    if (parts.empty()) material = collider->Material();
    parts.push_back(Pose::Of(collider->Transform()).Shifted(geometry.center).Within(shown));
    shapes.push_back(MakeShape(geometry, kClearance));
    centerOfMass += (parts.back().position - centerOfMass) / static_cast<float>(parts.size());
  }

  if (parts.empty()) {
    shapes.push_back(std::make_unique<btEmptyShape>());
  } else if (parts.size() > 1 || !Alike(parts[0].rotation, Quat())) {
    auto whole = std::make_unique<btCompoundShape>(false);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      whole->addChildShape(ToBullet(parts[i].Within({centerOfMass})), shapes[i].get());
    }
    shapes.push_back(std::move(whole));
  }
  return material;
}

void Body::LeaveDynamics() {
  if (!IsSimulated()) return;
  Simulation& simulation = Simulation::Get();
  for (Link* link : simulation.links) link->Release(*this);
  simulation.dynamics.RemoveBody(rigid);
}

void Body::BeforeStep() {
  if (owner.kinematic || !rigid.isActive()) return;
  secondsLeftAlone = awake ? secondsLeftAlone + time::kPhysicsStep : 0;
  const float lenience =
      std::clamp(1 + (secondsLeftAlone - kSecondsOfStrictness) * kLeniencePerSecond, 1.f, kMostLenience);
  rigid.setSleepingThresholds(kStillSpeed * lenience, kStillSpin * lenience);

  Vec3 velocity = owner.Velocity() * Retained(owner.drag);
  velocity += Vec3(Capped(std::exchange(push, {}), owner.maxPushSpeed));
  if (owner.useGravity) velocity += kGravity * time::kPhysicsStep;
  const Vec3 spin = owner.AngularVelocity() * Retained(owner.angularDrag);
  rigid.setLinearVelocity(ToBullet(Capped(velocity, owner.maxSpeed)) * rigid.getLinearFactor());
  rigid.setAngularVelocity(ToBullet(Capped(spin, owner.maxAngularVelocity)) * rigid.getAngularFactor());
}

void Body::AfterStep() {
  const bool wasAwake = std::exchange(awake, rigid.isActive());
  if (owner.kinematic || (!awake && !wasAwake)) return;
  previous = std::exchange(current, FromBullet(rigid.getWorldTransform()).Shifted(-centerOfMass));
  shownAtRest = false;
}

void Body::Present(float fraction) {
  // After `Sync`, only the presentation of a body above this one can have moved it.
  if (owner.kinematic || (shownAtRest && !moved)) return;
  if (!awake) previous = current;
  Transform& transform = owner.Transform();
  transform.SetPosition(previous.position + (current.position - previous.position) * fraction);
  transform.SetRotation(Slerp(previous.rotation, current.rotation, fraction));
  shown = Pose::Of(transform);
  shownAtRest = !awake;
  moved = false;
}

}  // namespace engine::physics::detail
