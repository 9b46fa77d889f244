#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

enum class MovementType {
  BasicMovement,  ///< To and fro along a direction.
  Circular,       ///< Keeps turning.
  Oscillation,    ///< Swings to both sides.
  Slice,          ///< Swings to one side and back.
  Scale,
};

enum class RotationAxis { X, Y, Z };

enum class MovementDirection { Up = 1, Down = -1, Right = 2, Left = -2, Forth = 3, Back = -3 };

/// An endless decorative movement. It goes on during a pause, and rests while the component is disabled.
class TweenController final : public engine::Component {
 public:
  MovementType type = MovementType::Circular;
  engine::Ease ease = engine::Ease::Linear;
  float tweenTime = 1;  ///< Seconds for one leg.

  bool randomDelay = false;  ///< Draws `delay` from between the limits.
  float delay = 0;
  engine::Vec2 randomDelayLimits{0};

  RotationAxis rotationAxis = RotationAxis::Y;
  float rotationSpeed = 30;  ///< Degrees per leg of the circular movement.
  float maxDegree = 45;      ///< How far it swings.

  MovementDirection movementDirection = MovementDirection::Right;
  float movementRange = 0;   ///< Half the travel.
  bool symmetrical = false;  ///< Centres the travel on where the object stands.

  engine::Vec3 scale{1};  ///< What the scale movement grows to.

  /// Starts the movement. The component does so itself when it starts.
  void SetMovement();

  void SetDelayTime(float delayTime);

  /// Leaves the object where it is.
  void KillTweens();

 private:
  void OnStart() override { SetMovement(); }
  void OnEnable() override;
  void OnDisable() override;

  engine::Tween Endless(engine::Tween leg, engine::Loop loop = engine::Loop::Yoyo) const;
  void Oscillate(engine::Vec3 swing);
};
