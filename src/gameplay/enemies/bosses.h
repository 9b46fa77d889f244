#pragma once

#include "gameplay/enemies/boss_enemy_base.h"

// The behaviours that the enemy table, foundation/framework/enemy_table.h, pairs with the figures. A boss
// whose attack throws says so with `kThrows`.

/// A boss whose attack throws a fan of projectiles at the wagon, and whose spell is all show.
class ThrowingBoss : public BossEnemyBase {
 public:
  static constexpr bool kThrows = true;

 protected:
  void OnAttackFramePassed() override { ThrowProjectile(currentAttackDir); }
  void OnCastSpellFramePassed() override {}
};

/// Throws thorns, and its spell brings minions.
class CactusBoss final : public ThrowingBoss {
 public:
  PoolType minionType = PoolType::CactusMinion;
  engine::Vec2i minionCountBorder{1, 1};  ///< A spell brings at least x, and fewer than y.

 private:
  void OnCastSpellFramePassed() override;
};

class DogBoss final : public ThrowingBoss {};

/// Throws its own head, and grows another.
class FireMageBoss final : public BossEnemyBase {
 public:
  static constexpr bool kThrows = true;

  engine::Ref<engine::SceneObject> headGO;  ///< The object of its head, which is hidden while it flies.

 private:
  void OnAttackFramePassed() override;
  void OnAttackComplete() override;
  void OnCastSpellFramePassed() override {}
};

/// A boss whose attack and spell are all show.
class PosturingBoss : public BossEnemyBase {
  void OnAttackFramePassed() override {}
  void OnCastSpellFramePassed() override {}
};

class GolemBoss final : public PosturingBoss {};
class ImpBoss final : public PosturingBoss {};
class MoleBoss final : public PosturingBoss {};
class ScorpionBoss final : public PosturingBoss {};
class ShadowBoss final : public PosturingBoss {};
class SkeletonMageBoss final : public PosturingBoss {};
class SpiderBoss final : public PosturingBoss {};
class WormBoss final : public PosturingBoss {};
class WraithBoss final : public PosturingBoss {};
