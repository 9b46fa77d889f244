/*
 * Makes a new link each time the joint is enabled, and destroys it when the joint is disabled.
 */
#include "engine/physics/joint.h"

#include "engine/physics/backend/link.h"

namespace engine {

CharacterJoint::CharacterJoint() = default;
CharacterJoint::~CharacterJoint() = default;

void CharacterJoint::OnEnable() { link = std::make_unique<physics::detail::Link>(*this); }

void CharacterJoint::OnDisable() { link.reset(); }

}  // namespace engine
