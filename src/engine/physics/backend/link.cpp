/*
 * Holds two bodies together at a joint's pivot, with the connected body as Bullet's A and the
 * joint's own as B. `Sync` measures the pivot once, when a connected body is first there, and
 * makes the constraint as soon as both bodies are simulated. `Release` drops the constraint but
 * keeps the measured frames, so a link made again takes its limits from the first relative pose
 * and not from that of the moment.
 */
#include "engine/physics/backend/link.h"

#include "engine/physics/backend/body.h"
#include "engine/physics/backend/simulation.h"
#include "engine/scene/scene_object.h"

namespace engine::physics::detail {
namespace {

/// A chain of joints needs far more of them than rubble does.
constexpr int kSolverIterations = 40;

constexpr float kWidestGap = 0.05f;

btTransform FromCenterOfMass(const Pose& frame, const Body& body) {
  return ToBullet(frame.Within({body.CenterOfMass()}));
}

}  // namespace

Link::Link(CharacterJoint& joint) : joint(joint) { Simulation::Get().links.push_back(this); }

Link::~Link() {
  Release();
  std::erase(Simulation::Get().links, this);
}

void Link::Sync() {
  // An existing constraint is left as it is, so new limits on the joint take effect only after a
  // release.
  if (constraint || !joint.connectedBody) return;
  if (!frames) frames = Measure();

  const auto ownBody = joint.Object().GetComponent<RigidBody>();
  if (!ownBody || (ownBody->IsKinematic() && joint.connectedBody->IsKinematic())) return;
  Body& own = Body::Of(*ownBody);
  Body& connected = Body::Of(*joint.connectedBody);
  if (!own.IsSimulated() || !connected.IsSimulated()) return;

  constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
      connected.rigid, own.rigid, FromCenterOfMass(frames->inConnected, connected),
      FromCenterOfMass(frames->inOwn, own));
  // The linear limits stay at their default of zero, which pins the pivots together.
  constraint->setAngularLowerLimit(
      ToBullet(glm::radians(Vec3(joint.lowTwistLimit, -joint.swing1Limit, -joint.swing2Limit))));
  constraint->setAngularUpperLimit(
      ToBullet(glm::radians(Vec3(joint.highTwistLimit, joint.swing1Limit, joint.swing2Limit))));
  constraint->setOverrideNumSolverIterations(kSolverIterations);
  Simulation::Get().dynamics.AddConstraint(*constraint);
}

Link::Frames Link::Measure() const {
  const Transform& transform = joint.Transform();
  // Twist x and swing y make z by their cross product; parallel axes would make it zero.
  const Quat axes = LookRotation(glm::cross(joint.axis, joint.swingAxis), joint.swingAxis);
  const Pose pivot{transform.ToWorldPoint(joint.anchor), transform.Rotation() * axes};
  return {pivot.Within(Pose::Of(transform)), pivot.Within(Pose::Of(joint.connectedBody->Transform()))};
}

void Link::Release(const Body& body) {
  if (!constraint) return;
  if (&constraint->getRigidBodyA() == &body.rigid || &constraint->getRigidBodyB() == &body.rigid) Release();
}

void Link::Release() {
  if (!constraint) return;
  constraint->getRigidBodyA().activate();
  constraint->getRigidBodyB().activate();
  Simulation::Get().dynamics.RemoveConstraint(*constraint);
  constraint.reset();
}

void Link::Project() {
  if (!constraint || !joint.enableProjection) return;
  btRigidBody& own = constraint->getRigidBodyB();
  if (!own.isActive() || own.isKinematicObject()) return;
  const btVector3 gap =
      constraint->getRigidBodyA().getWorldTransform() * constraint->getFrameOffsetA().getOrigin() -
      own.getWorldTransform() * constraint->getFrameOffsetB().getOrigin();
  // Moves the joint's own body only: a gap of 0.2 is scaled by 0.75, so the body moves 0.15 and
  // leaves 0.05.
  if (gap.length() > kWidestGap) own.translate(gap * (1 - kWidestGap / gap.length()));
}

}  // namespace engine::physics::detail
