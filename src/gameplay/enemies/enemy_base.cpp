/*
 * Two routines wake at their own periods and act only in the Default state, which keeps attack and
 * spell from overlapping. An attack pauses the path tween and aims, its animation's frame event
 * throws, and its completion lets the movement go on. Death stops the movement and the routines
 * before the object goes back to its pool. Movement and turning use separate tween ids, so that
 * either can be stopped without the other.
 */
#include "gameplay/enemies/enemy_base.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "foundation/framework/pool_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/enum_utils.h"
#include "gameplay/enemies/enemy_animator_controller.h"
#include "gameplay/enemies/health_canvas.h"
#include "gameplay/enemies/projectile_base.h"
#include "gameplay/train/wagon_base.h"

namespace tween = engine::tween;
using engine::Vec3;

namespace {

constexpr float kAimSeconds = 0.35f;

}  // namespace

void EnemyBase::OnCreate() {
  currentHealth = maxHealth;
  PATH_TWEEN_ID = "path_id_" + std::to_string(HashCode());
  healthCanvas = Object().GetComponentInChildren<HealthCanvas>();
  animatorController = Object().GetComponent<EnemyAnimatorController>();
  if (castSpellWaitTime != kNever) {
    StartRoutine(Repeat(castSpellWaitTime, EnemyState::CastSpell, &EnemyBase::CastSpeel));
  }
  if (attackWaitTime != kNever) StartRoutine(Repeat(attackWaitTime, EnemyState::Attack, &EnemyBase::Attack));
}

void EnemyBase::OnEnable() {
  if (healthCanvas) healthCanvas->SetVisible(true);
}

void EnemyBase::OnDisable() {
  if (healthCanvas) healthCanvas->SetVisible(false);
}

void EnemyBase::OnDestroy() {
  // The bar has moved to the scene's root, so it would outlive its enemy if it were not destroyed
  // here.
  if (healthCanvas) engine::Destroy(healthCanvas->Object());
}

void EnemyBase::OnObjectGetFromPool() {
  currentHealth = maxHealth;
  if (healthCanvas) healthCanvas->SetHealth(currentHealth, maxHealth);
  animatorController->SetAnimation(animatorController->initialAnimation);
}

engine::Routine EnemyBase::Repeat(float period, EnemyState state, void (EnemyBase::*act)()) {
  while (true) {
    co_await engine::Seconds(period);
    // A missed turn is not made up for: with a period of 3 seconds, an enemy busy at second 3
    // tries again at second 6.
    if (enemyState != EnemyState::Default) continue;
    enemyState = state;
    (this->*act)();
  }
}

void EnemyBase::Attack() {
  const auto target = ActionManager::GetTargetWagon(Transform().Position());
  if (!target) return;
  tween::Pause(PATH_TWEEN_ID);
  // The aim is fixed when the attack begins. The projectiles, thrown later at the frame event, go
  // to this point even if the wagon has moved on.
  currentAttackDir = target->topPoint->Position();
  TurnTo(currentAttackDir, kAimSeconds);
  const auto finish = [this] {
    // Comes before the hook, so that OnAttackComplete finds the state at Default and the path
    // playing.
    Resume();
    OnAttackComplete();
  };
  animatorController->StartAnimation(AnimationType::Attack, {}, {this, &EnemyBase::OnAttackFramePassed},
                                     {this, finish});
}

void EnemyBase::ThrowProjectile(Vec3 targetPoint) {
  const Vec3 from = projectileSpawnPoint->Position();
  const float reach = glm::distance(from, targetPoint);
  // The reach is measured to the target and used for the whole fan: at a distance of 10, each
  // projectile gets an end point 10 units from the spawn point.
  for (const Vec3& direction : EnumUtils::GetConeDirections(targetPoint - from, bulletSpawnCount,
                                                            bulletSpawnAngle, RotateConeAxis::Y)) {
    PoolManager::GetItemFromPool(projectileType, from, ActionManager::PhysicParent())
        ->GetComponent<ProjectileBase>()
        ->Shoot(from + reach * direction);
  }
}

void EnemyBase::TurnTo(Vec3 point, float seconds) {
  tween::Kill(HashCode());
  tween::LookAt(Transform(), point, seconds, tween::Turn::YawOnly).Id(HashCode());
}

void EnemyBase::Resume() {
  tween::Play(PATH_TWEEN_ID);
  enemyState = EnemyState::Default;
}

void EnemyBase::ReleaseDestination() {
  // Emptying the field in the same step makes a second call harmless, as when an enemy dies after
  // it has already given up its point.
  if (destination) ActionManager::ReleasePoint(std::exchange(destination, {}));
}

void EnemyBase::TakeDamage(float damage, engine::Action<> callback) {
  // A hit on a dead enemy raises no callback, and cannot run Die a second time.
  if (IsDead()) return;
  currentHealth -= damage;
  if (healthCanvas) healthCanvas->UpdateHealthBar(currentHealth, maxHealth);
  callback();
  if (!IsDead()) return GameUtils::Flash(flashableItems);
  Die();
  animatorController->SetAnimation(AnimationType::Die);
}

void EnemyBase::Die() {
  // Stopped before the point is given up, so that a jump or walk cut short does not go on towards
  // a point that others may take.
  tween::Kill(PATH_TWEEN_ID);
  ReleaseDestination();
  StopAllRoutines();
  GameUtils::ResetMaterial(flashableItems);
  // Must precede the return to the pool: if that disables the enemy, SetVisible(false) finds the
  // bar already shrinking and does not cut it off.
  if (healthCanvas) healthCanvas->DeActiveHealthBar();
  ActionManager::OnEnemyDie(this);
  PoolManager::ReturnItemToPool(Object(), enemyType);
}
