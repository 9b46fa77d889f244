#pragma once

#include "foundation/framework/ragdoll_helper.h"

/// Fits colliders to a skeleton.
namespace BroventGames::RagdollShapes {

/// The signed unit axis nearest to `vector`.
engine::Vec3 DirectionAxis(engine::Vec3 vector);

/// Adds the limbs' capsules, the trunk's two boxes and the head's sphere to a consistent ragdoll.
void AddColliders(const RagdollHelper& ragdoll);

}  // namespace BroventGames::RagdollShapes
