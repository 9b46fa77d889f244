/*
 * Keeps the current type in step with the animator's mode parameter, and lets one started
 * animation at a time listen to the clip events. A new start replaces both handlers, which is how
 * the callbacks of an earlier one are dropped.
 */
#include "gameplay/enemies/enemy_animator_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "foundation/state/constant_utils.h"

void EnemyAnimatorController::OnCreate() {
  animator = Object().GetComponentInChildren<engine::Animator>();
  activeAnimationType = static_cast<AnimationType>(animator->GetInt(ConstantUtils::ANIM_MODE));
}

void EnemyAnimatorController::StartAnimation(AnimationType animType, engine::Action<> onAnimStarted,
                                             engine::Action<> onAnimFrameEventPassed,
                                             engine::Action<> onAnimationCompleted) {
  AnimationFramePassed.Set(this, [this, animType, onAnimFrameEventPassed](AnimationType reported) {
    if (reported != animType) return;
    AnimationFramePassed.Clear();
    onAnimFrameEventPassed();
  });
  AnimationCompleted.Set(this, [this, animType, onAnimationCompleted](AnimationType reported) {
    if (reported != animType) return;
    AnimationFramePassed.Clear();
    // Both are cleared before the callback, which may start another animation whose handlers must
    // survive.
    AnimationCompleted.Clear();
    onAnimationCompleted();
  });
  onAnimStarted();
  // SetAnimation writes no mode that is already active, so a repeat has to be restarted here.
  if (animType == activeAnimationType) animator->Replay();
  SetAnimation(animType);
}

void EnemyAnimatorController::SetAnimation(AnimationType type, float speed) {
  if (std::exchange(activeAnimationType, type) != type)
    animator->SetInt(ConstantUtils::ANIM_MODE, static_cast<int>(type));
  // Applied even when the type is unchanged, so a call without a speed resets it to 1.
  SetAnimationSpeed(speed);
}

void EnemyAnimatorController::SetAnimationSpeed(float speed) { animator->speed = speed; }
