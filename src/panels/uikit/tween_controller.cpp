/*
 * Starts an endless movement, chosen by type, under the component's hash code as tween id. Endless
 * applies the settings that the repeating tweens share, and the id lets the component pause,
 * resume or kill whatever is running. The delay is read when the tween is built, so SetDelayTime
 * matters only ahead of SetMovement.
 */
#include "panels/uikit/tween_controller.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace {

namespace tween = engine::tween;
using engine::Vec3;

constexpr float kSliceOvershoot = 1;

Vec3 UnitVector(MovementDirection direction) {
  switch (direction) {
    case MovementDirection::Up:
      return engine::kUp;
    case MovementDirection::Down:
      return -engine::kUp;
    case MovementDirection::Right:
      return engine::kRight;
    case MovementDirection::Left:
      return -engine::kRight;
    case MovementDirection::Forth:
      return engine::kForward;
    case MovementDirection::Back:
      return -engine::kForward;
  }
  return Vec3(0);
}

}  // namespace

void TweenController::SetMovement() {
  if (randomDelay) {
    delay = engine::RandomGenerator(HashCode()).Range(randomDelayLimits.x, randomDelayLimits.y);
  }
  engine::Transform& target = Transform();
  Vec3 axis(0);
  // The enumerators X, Y and Z serve as the vector's indices 0, 1 and 2, so their order matters.
  axis[static_cast<int>(rotationAxis)] = 1;

  switch (type) {
    case MovementType::BasicMovement: {
      const Vec3 reach = UnitVector(movementDirection) * movementRange;
      // One reach back puts the middle of the travel where the object stood: with a range of 3 to
      // the right and no parent, an object at x = 10 runs between 7 and 13.
      if (symmetrical) target.SetPosition(target.Position() - reach);
      Endless(tween::LocalMove(target, reach * 2.f, tweenTime).Relative()).Delay(delay);
      break;
    }
    case MovementType::Circular:
      // Incremental loops begin each leg where the last one ended: at 30 degrees a leg, three legs
      // reach 90.
      Endless(tween::LocalRotate(target, axis * rotationSpeed, tweenTime, tween::RotateMode::Beyond360)
                  .Relative(),
              engine::Loop::Incremental)
          .Delay(delay);
      break;
    case MovementType::Oscillation:
      Oscillate(axis * maxDegree);
      break;
    case MovementType::Slice:
      Endless(tween::LocalRotate(target, axis * maxDegree, tweenTime))
          .Ease(ease, kSliceOvershoot)
          .Delay(delay);
      break;
    case MovementType::Scale:
      Endless(tween::Scale(target, scale, tweenTime)).Delay(delay);
      break;
  }
}

// The first leg covers half the distance, from 0 to one side, and so takes half the time. With 45
// degrees and 1 second it reaches 45 after 0.5, then swings to -45 in 1 second and back. The delay
// applies to the first leg alone.
void TweenController::Oscillate(Vec3 swing) {
  tween::LocalRotate(Transform(), swing, tweenTime / 2)
      .Delay(delay)
      .Id(HashCode())
      .OnComplete(this, [this, swing] { Endless(tween::LocalRotate(Transform(), -swing, tweenTime)); });
}

engine::Tween TweenController::Endless(engine::Tween leg, engine::Loop loop) const {
  return leg.Ease(ease)
      .Loops(engine::kEndless, loop)
      .Update(engine::UpdateType::Step)
      .RealTime()
      .Id(HashCode());
}

void TweenController::SetDelayTime(float delayTime) {
  delay = delayTime;
  // Otherwise SetMovement would draw another delay over this one.
  randomDelay = false;
}

void TweenController::KillTweens() { tween::Kill(HashCode()); }

void TweenController::OnEnable() { tween::Play(HashCode()); }

void TweenController::OnDisable() { tween::Pause(HashCode()); }
