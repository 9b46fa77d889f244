#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween_handle.h"
#include "foundation/state/enums.h"

struct TweenInfo {
  engine::Tween tween;
  engine::Ref<engine::SceneObject> targetObject;
};

/// Keeps the path tweens of all cars at one speed and in one direction.
class TweenContainer final : public engine::Component {
 public:
  /// Exactly the train's tweens that are alive.
  const std::vector<TweenInfo>& ExistTweensInfo() const { return existTweensInfo; }

 private:
  void OnCreate() override;

  void OnTweenAdded(engine::Tween tween, engine::Ref<engine::SceneObject> car);
  void OnRemoveTween(engine::Tween tween);
  void OnTapAmountChange(float currentTapSpeed);
  void ReverseMovement();

  std::vector<TweenInfo> existTweensInfo;
  LocomotiveDirection locomotiveDirection = LocomotiveDirection::Forward;
  float lastTapSpeed = 1;
};
