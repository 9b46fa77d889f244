/*
 * Stores a body's settings and hands changes to its backend counterpart. Mass, constraints and the
 * kinematic flag only outdate that body, while velocities go straight to Bullet. The backend body
 * lives as long as the component; enabling and disabling only make it enter and leave.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/physics/backend/body.h"

namespace engine {
namespace {

constexpr float kLeastMass = 1e-4f;

}  // namespace

using physics::detail::FromBullet;
using physics::detail::ToBullet;

RigidBody::RigidBody() : body(std::make_unique<physics::detail::Body>(*this)) {}
RigidBody::~RigidBody() = default;

void RigidBody::SetMass(float value) {
  // The lower bound keeps the division in `AddForce` away from zero.
  mass = std::max(kLeastMass, value);
  body->Outdate();
}

void RigidBody::SetKinematic(bool value) {
  // Setting the same value again must not halt a moving body.
  if (std::exchange(kinematic, value) == value) return;
  body->Halt();
  body->Outdate();
}

void RigidBody::SetConstraints(BodyConstraints value) {
  constraints = value;
  body->Outdate();
}

Vec3 RigidBody::Velocity() const { return FromBullet(body->rigid.getLinearVelocity()); }

void RigidBody::SetVelocity(Vec3 velocity) {
  body->rigid.setLinearVelocity(ToBullet(velocity));
  // Setting zero does not disturb a body that sleeps.
  if (velocity != Vec3()) body->Wake();
}

Vec3 RigidBody::AngularVelocity() const { return FromBullet(body->rigid.getAngularVelocity()); }

void RigidBody::SetAngularVelocity(Vec3 velocity) {
  body->rigid.setAngularVelocity(ToBullet(velocity));
  if (velocity != Vec3()) body->Wake();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  if (kinematic || !IsActiveAndEnabled()) return;
  // Turns each mode into a change of velocity: an impulse of 10 on mass 2 gives 5. Doubles keep
  // large forces finite, as 1e38 divided by the least mass exceeds a float.
  glm::dvec3 change(force);
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) change *= time::kPhysicsStep;
  if (mode == ForceMode::Force || mode == ForceMode::Impulse) change /= mass;
  body->Push(change);
}

bool RigidBody::IsSleeping() const { return !body->rigid.isActive(); }

void RigidBody::OnEnable() { body->Enter(); }

void RigidBody::OnDisable() { body->Leave(); }

}  // namespace engine
