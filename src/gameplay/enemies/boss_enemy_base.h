#pragma once

#include "gameplay/enemies/enemy_base.h"

/// Walks from one free point of the rail to another, and halts to attack and to cast. It must be created
/// after the rail has published its points: a boss that finds none free stands still for good.
class BossEnemyBase : public EnemyBase {
 public:
  float animSpeed = 1;  ///< Of the walking animation.

 protected:
  void OnCreate() override;
  void CastSpeel() override;
  void Die() override;

  /// Takes a point and walks there, and so on.
  virtual void StartPath();
  virtual void OnCastSpellFramePassed() = 0;
};
