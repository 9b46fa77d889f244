/*
 * The jumps form a loop driven by tween completion: a jump ends in a landing, which frees the
 * point, attacks and prepares the next jump. The loop ends when no point is found or when death
 * kills the path tween.
 */
#include "gameplay/enemies/cactus_minion.h"

#include "engine/tween/tween.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/enum_utils.h"
#include "gameplay/enemies/enemy_animator_controller.h"
#include "gameplay/rails/point.h"

namespace tween = engine::tween;

namespace {

constexpr float kJumpPower = 4;
constexpr float kTurnShare = 0.25f;  ///< Of the jump's time.

}  // namespace

void CactusMinion::OnObjectGetFromPool() {
  StandardEnemyBase::OnObjectGetFromPool();
  ActionManager::AddEnemyManually(this);
  JumpOn(0);
}

void CactusMinion::JumpOn(float delay) {
  enemyState = EnemyState::Default;
  const engine::Vec3 from = Transform().Position();
  if (ActionManager::GetNearestPoint) destination = ActionManager::GetNearestPoint(from, lastPoints);
  if (!destination) return;
  // Remembers the latest two destinations for the next query: after A and B, a jump to C leaves
  // {B, C}.
  lastPoints = {lastPoints[1], destination};

  const engine::Vec3 to = destination->Transform().Position();
  const float seconds = EnumUtils::CalculateTweenTime(from, to, jumpSpeed);
  // Beside the turn of an attack, not in its place: that one lasts longer, and so has the last word.
  tween::LookAt(Transform(), to, seconds * kTurnShare, tween::Turn::YawOnly).Id(HashCode());
  tween::Jump(Transform(), to, kJumpPower, 1, seconds)
      .Delay(delay)
      .Id(PATH_TWEEN_ID)
      .OnComplete({this, &CactusMinion::Land});
}

void CactusMinion::Land() {
  enemyState = EnemyState::Attack;
  ReleaseDestination();
  // The attack pauses the path tween, so it must come before the next jump is made, whose delay
  // would otherwise stand still too.
  Attack();
  JumpOn(jumpWaitTime);
}

void CactusMinion::OnAttackComplete() { animatorController->SetAnimation(AnimationType::Idle); }
