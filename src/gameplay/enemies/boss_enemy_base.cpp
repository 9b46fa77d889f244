/*
 * Walks a boss from point to point for as long as it is given a destination. StartPath tweens to
 * one point and calls itself again on arrival. The tween's play and pause events drive the walking
 * and idle animations, so CastSpeel only has to pause the path to halt the boss, and Die kills it
 * to end the chain.
 */
#include "gameplay/enemies/boss_enemy_base.h"

#include "engine/tween/tween.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/enum_utils.h"
#include "gameplay/enemies/enemy_animator_controller.h"
#include "gameplay/rails/point.h"

namespace tween = engine::tween;

namespace {

constexpr float kTurnSeconds = 0.5f;

}  // namespace

void BossEnemyBase::OnCreate() {
  EnemyBase::OnCreate();
  StartPath();
}

void BossEnemyBase::StartPath() {
  if (ActionManager::GetPoint) destination = ActionManager::GetPoint(UsedPoints(std::in_place));
  // Without a destination no tween starts, so nothing here calls StartPath again.
  if (!destination) return animatorController->SetAnimation(AnimationType::Idle);

  const engine::Vec3 from = Transform().Position();
  const engine::Vec3 to = destination->GetPosition(from);
  const auto setOff = [this, to] {
    TurnTo(to, kTurnSeconds);
    animatorController->SetAnimation(AnimationType::Walking, animSpeed);
  };
  const auto arrive = [this] {
    // Released before the next path begins, because StartPath overwrites destination.
    ReleaseDestination();
    StartPath();
  };
  tween::Move(Transform(), to, EnumUtils::CalculateTweenTime(from, to, moveSpeed))
      .Ease(engine::Ease::Linear)
      .Id(PATH_TWEEN_ID)
      .OnPlay(this, setOff)
      .OnPause(this, [this] { animatorController->SetAnimation(AnimationType::Idle); })
      .OnComplete(this, arrive);
}

void BossEnemyBase::CastSpeel() {
  // Pausing sets the idle animation, so it must come before the cast animation, which it would
  // otherwise replace.
  tween::Pause(PATH_TWEEN_ID);
  animatorController->StartAnimation(AnimationType::CastSpell, {},
                                     {this, &BossEnemyBase::OnCastSpellFramePassed},
                                     {this, &BossEnemyBase::Resume});
}

void BossEnemyBase::Die() {
  EnemyBase::Die();
  tween::Kill(PATH_TWEEN_ID);
}
