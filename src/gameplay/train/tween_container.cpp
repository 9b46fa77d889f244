/*
 * Collects the path tweens of the cars and applies tap speed and direction to all of them. A new
 * tween takes on the current speed and direction, so a car that joins late keeps pace, and a
 * killed tween is dropped from the list.
 */
#include "gameplay/train/tween_container.h"

#include "foundation/state/action_manager.h"

void TweenContainer::OnCreate() {
  ActionManager::AddTween.Add(this, &TweenContainer::OnTweenAdded);
  ActionManager::ChangeTrainDirection.Add(this, &TweenContainer::ReverseMovement);
  ActionManager::OnTapAmountChange.Add(this, &TweenContainer::OnTapAmountChange);
}

void TweenContainer::OnTweenAdded(engine::Tween tween, engine::Ref<engine::SceneObject> car) {
  tween.SetTimeScale(lastTapSpeed);
  existTweensInfo.push_back({tween, car});
  if (locomotiveDirection == LocomotiveDirection::Backward) tween.PlayBackwards();
  tween.OnKill(this, [this, tween] { OnRemoveTween(tween); });
}

void TweenContainer::OnRemoveTween(engine::Tween tween) {
  std::erase_if(existTweensInfo, [&](const TweenInfo& info) { return info.tween == tween; });
}

void TweenContainer::OnTapAmountChange(float currentTapSpeed) {
  constexpr float kSpeedPerTapAmount = 0.5f;
  // A tap amount of 2 with no bonus gives 2 * 0.5 + 1 + 0, twice the plain speed; without taps it
  // is 1.
  lastTapSpeed = currentTapSpeed * kSpeedPerTapAmount + 1 + ActionManager::SpeedValue();
  for (const TweenInfo& info : existTweensInfo) info.tween.SetTimeScale(lastTapSpeed);
}

void TweenContainer::ReverseMovement() {
  const bool backwards = locomotiveDirection == LocomotiveDirection::Forward;
  locomotiveDirection = backwards ? LocomotiveDirection::Backward : LocomotiveDirection::Forward;
  for (const TweenInfo& info : existTweensInfo) {
    backwards ? info.tween.PlayBackwards() : info.tween.PlayForwards();
  }
  // Raised after the turn, so listeners find the tweens already reversed.
  ActionManager::LocomotiveDirectionChanged(locomotiveDirection);
}
