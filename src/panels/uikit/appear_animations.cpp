/*
 * Each entrance builds a tween from the present pose to a start pose and hands it to AppearFrom,
 * which plays it backwards with the common easing, delay and id. Init finishes whatever runs under
 * that id before PlayAnimation builds new tweens.
 */
#include "panels/uikit/appear_animations.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace {

namespace tween = engine::tween;

constexpr float kStartScale = 0.1f;

}  // namespace

void AnimatableBase::Init() {
  // The new tweens take the present pose as their goal, so an entrance cut off halfway would make
  // that halfway pose the resting place.
  tween::Complete(HashCode());
  PlayAnimation();
}

void AnimatableBase::AppearFrom(engine::Tween outward) {
  Object().SetActive(false);
  outward.From()
      .Ease(easeType, overshoot)
      .Delay(delay)
      .RealTime()
      .Id(HashCode())
      .OnPlay(this, [this] { Object().SetActive(true); })
      .OnComplete(this, [this] { OnAnimationComplete(); });
}

void DropAnimation::PlayAnimation() {
  AppearFrom(tween::LocalMoveY(Transform(), height, time));
  if (!canRotate) return;
  engine::Vec3 turns(0);
  // Whole turns added to the present rotation end where they began: 2 gives 720 degrees.
  turns[static_cast<int>(rotateDirection)] = 360 * static_cast<float>(rotateAmount);
  tween::LocalRotate(Transform(), turns, time, tween::RotateMode::AddedLocal)
      .Ease(engine::Ease::Linear)
      .Delay(delay)
      .RealTime()
      .Id(HashCode());
}

void GetFromAnimation::PlayAnimation() { AppearFrom(tween::LocalMove(Transform(), fromPosition, time)); }

void ScaleAnimation::PlayAnimation() { AppearFrom(tween::Scale(Transform(), kStartScale, time)); }
