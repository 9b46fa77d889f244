#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

/// How an object makes its entrance: hidden during the delay, then brought to the pose that it has now.
/// It plays in real time.
class AnimatableBase : public engine::Component {
 public:
  float delay = 0;
  float time = 0.5f;
  engine::Ease easeType = engine::Ease::OutBack;
  float overshoot = 1.7f;

  /// An entrance that is under way is finished first.
  virtual void Init();
  virtual void PlayAnimation() = 0;
  virtual void OnAnimationComplete() {}

 protected:
  /// Plays a tween backwards, from its end value to the present one.
  void AppearFrom(engine::Tween outward);
};

enum class AnimationRotateDirection { X, Y, Z };

/// Falls into place.
class DropAnimation final : public AnimatableBase {
 public:
  float height = 5;  ///< The local y at which it starts.
  bool canRotate = false;
  AnimationRotateDirection rotateDirection = AnimationRotateDirection::Y;
  int rotateAmount = 2;  ///< Whole turns.

  DropAnimation() { easeType = engine::Ease::OutBounce; }

  void PlayAnimation() override;
};

/// Slides into place.
class GetFromAnimation final : public AnimatableBase {
 public:
  engine::Vec3 fromPosition{0};  ///< Local.

  void PlayAnimation() override;
};

/// Grows in place.
class ScaleAnimation final : public AnimatableBase {
 public:
  void PlayAnimation() override;
};
