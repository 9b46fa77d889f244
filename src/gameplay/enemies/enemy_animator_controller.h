#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "gameplay/enemies/animation_type.h"

namespace engine {
class Animator;
}

/// Chooses the clip of the animator below it, and passes the clip's events on to whoever started it.
/// It must come before the enemy on their object.
class EnemyAnimatorController final : public engine::Component {
 public:
  AnimationType initialAnimation = AnimationType::Idle;

  engine::Ref<engine::Animator> Animator() const { return animator; }
  AnimationType ActiveAnimationType() const { return activeAnimationType; }

  /// Plays the clip from its start. Each callback is raised at most once, and those of an earlier call never.
  void StartAnimation(AnimationType animType, engine::Action<> onAnimStarted,
                      engine::Action<> onAnimFrameEventPassed, engine::Action<> onAnimationCompleted);
  void SetAnimation(AnimationType type, float speed = 1);
  void SetAnimationSpeed(float speed);

  // For the clips' events. Those of another type than the one last started are ignored.

  void OnAnimationFramePassed(AnimationType type) { AnimationFramePassed(type); }
  void OnAnimationCompleted(AnimationType type) { AnimationCompleted(type); }

 private:
  void OnCreate() override;
  void OnStart() override { SetAnimation(initialAnimation); }

  engine::Ref<engine::Animator> animator;
  AnimationType activeAnimationType = AnimationType::Idle;
  engine::Action<AnimationType> AnimationFramePassed;
  engine::Action<AnimationType> AnimationCompleted;
};
