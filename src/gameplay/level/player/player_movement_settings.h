#pragma once

#include "engine/core/resources.h"
#include "engine/math/vector.h"

/// What the joystick character, the runner and their animator share.
class PlayerMovementSettings final : public engine::Asset {
 public:
  float forwardSpeed = 5;          ///< Units per second.
  float sensitivity = 10;          ///< The runner's sideways speed for each unit of drag.
  float speedMultiplier = 1;       ///< On the joystick character's speed.
  float movementThreshold = 0.1f;  ///< A joystick that is deflected no further counts as at rest.
  float rotationLerp = 0.2f;       ///< The share of a turn that a physics step covers.
  float rotateSpeed = 0;
  engine::Vec2 horizontalBounds{-4, 4};  ///< The runner's least and greatest x.

  float ForwardSpeed() const { return forwardSpeed; }
  float Sensitivity() const { return sensitivity; }
  float SpeedMultiplier() const { return speedMultiplier; }
  float MovementThreshold() const { return movementThreshold; }
  float RotationLerp() const { return rotationLerp; }
  float RotateSpeed() const { return rotateSpeed; }
  engine::Vec2 HorizontalBounds() const { return horizontalBounds; }

  void SetRotationLerp(float value) { rotationLerp = value; }
  void SetHorizontalBounds(engine::Vec2 value) { horizontalBounds = value; }
};
