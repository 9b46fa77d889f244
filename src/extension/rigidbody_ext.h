/*
 * Short helpers that stop a rigid body, set its constraints and compute its energy, keeping no
 * state of their own. Constraints are bit flags, so a list of them is merged into one value.
 */
#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"

namespace BroventGames::RigidbodyExt {

using BodyRef = engine::Ref<engine::RigidBody>;
using engine::BodyConstraints;

inline void ResetVelocity(BodyRef body) { body->SetVelocity({}); }

inline void StopMovement(BodyRef body) {
  ResetVelocity(body);
  body->SetAngularVelocity({});
}

inline void SetKinematic(BodyRef body, bool isKinematic) { body->SetKinematic(isKinematic); }
inline void SetConstraints(BodyRef body, BodyConstraints constraints) { body->SetConstraints(constraints); }

// Replaces the constraints that the body had; an empty list therefore clears them.
inline void SetConstraints(BodyRef body, const std::vector<BodyConstraints>& constraints) {
  auto all = BodyConstraints::None;
  for (const BodyConstraints flags : constraints) all = all | flags;
  body->SetConstraints(all);
}

// Flags outside the list stay set.
inline void RemoveConstraints(BodyRef body, const std::vector<BodyConstraints>& constraints) {
  for (const BodyConstraints flags : constraints) body->SetConstraints(body->Constraints() & ~flags);
}

// Covers linear motion only, not spin: mass 2 at speed 3 gives 0.5 * 2 * 9 = 9.
inline float KineticEnergy(BodyRef body) { return 0.5f * body->Mass() * engine::SqrLength(body->Velocity()); }

}  // namespace BroventGames::RigidbodyExt
