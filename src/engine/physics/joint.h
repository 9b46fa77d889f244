#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;

namespace physics::detail {
class Link;
}

/// A ball joint with limits between the body of its object and another; the two do not collide.
/// The fields are read at the first step after it is enabled, and its angles count from the pose then.
class CharacterJoint final : public Component {
 public:
  Ref<RigidBody> connectedBody;
  Vec3 anchor;           ///< The pivot. It and the axes are in local space.
  Vec3 axis = kRight;    ///< The twist is how far the connected body is turned about this, seen from here.
  Vec3 swingAxis = kUp;  ///< At right angles to `axis`.
  float lowTwistLimit = -20;
  float highTwistLimit = 70;
  float swing1Limit = 40;         ///< Either way about `swingAxis`; below 90 degrees.
  float swing2Limit = 40;         ///< Either way about the third axis.
  bool enableProjection = false;  ///< Puts the body back when a blow has pulled the joint apart.

  CharacterJoint();
  ~CharacterJoint() override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<physics::detail::Link> link;  ///< Exists while it is enabled.
};

}  // namespace engine
