#pragma once

#include <string>
#include <vector>

#include "engine/scene/transform.h"
#include "foundation/framework/pool_type.h"
#include "foundation/framework/pooled_object.h"
#include "gameplay/combat/flash_effect_item.h"
#include "gameplay/enemies/damagable_item.h"

class EnemyAnimatorController;
class HealthCanvas;
class Point;

ENGINE_ENUM(EnemyState, (Default, 0), (CastSpell, 1), (Attack, 2));

/// Marks the components that are enemies.
class IEnemyInteractable {
 protected:
  ~IEnemyInteractable() = default;
};

/// Attacks the nearest wagon and casts its spell, each at its own period, from its creation until it is first
/// deactivated. A period that finds it busy is skipped.
class EnemyBase : public engine::Component,
                  public IEnemyInteractable,
                  public IDamagableItem,
                  public IPooledObject {
 public:
  static constexpr float kNever = -1;  ///< As a period.
  /// Whether its attack throws projectiles. A class whose attack does says so.
  static constexpr bool kThrows = false;

  PoolType enemyType = PoolType::Default;
  PoolType projectileType = PoolType::Default;
  float maxHealth = 1;
  std::vector<FlashEffectItem> flashableItems;
  engine::Ref<engine::Transform> projectileSpawnPoint;
  int bulletSpawnCount = 1;
  float bulletSpawnAngle = -20;      ///< Degrees between two projectiles of a fan.
  float moveSpeed = 1;               ///< Units per second.
  float attackWaitTime = kNever;     ///< Seconds.
  float castSpellWaitTime = kNever;  ///< Seconds.

  float CurrentHealth() const { return currentHealth; }
  bool IsDead() const { return currentHealth <= 0; }
  EnemyState State() const { return enemyState; }
  engine::Ref<HealthCanvas> HealthBar() const { return healthCanvas; }

  void TakeDamage(float damage, engine::Action<> callback) override;
  void OnObjectInstantiate() override {}
  /// It comes back in full health.
  void OnObjectGetFromPool() override;
  void OnObjectReturnToPool() override {}

 protected:
  void OnCreate() override;
  /// Without a wagon to aim at, nothing happens and the state stays as it is.
  virtual void Attack();
  virtual void OnAttackFramePassed() = 0;
  virtual void OnAttackComplete() {}
  virtual void CastSpeel() = 0;  ///< Casts its spell.
  /// A fan about the target point, all of it flying equally far.
  virtual void ThrowProjectile(engine::Vec3 targetPoint);
  virtual void Die();

  /// Turns on the spot, in place of any turn under way.
  void TurnTo(engine::Vec3 point, float seconds);
  /// Ends an attack or a spell, and walks on.
  void Resume();
  void ReleaseDestination();

  std::string PATH_TWEEN_ID;  ///< Of the tween that moves it.
  EnemyState enemyState = EnemyState::Default;
  engine::Vec3 currentAttackDir;  ///< The point at which the attack aims.
  engine::Ref<EnemyAnimatorController> animatorController;
  engine::Ref<Point> destination;  ///< Taken from the rail while it is on its way there.

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  engine::Routine Repeat(float period, EnemyState state, void (EnemyBase::*act)());

  float currentHealth = 0;
  engine::Ref<HealthCanvas> healthCanvas;
};

/// An enemy that is not a boss.
class StandardEnemyBase : public EnemyBase {};
