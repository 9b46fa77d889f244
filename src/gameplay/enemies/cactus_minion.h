#pragma once

#include <array>

#include "gameplay/enemies/enemy_base.h"

/// Once out of its pool, it jumps to the nearest free point again and again, and attacks on every landing.
class CactusMinion final : public StandardEnemyBase {
 public:
  static constexpr bool kThrows = true;

  float jumpSpeed = 1;     ///< Units per second.
  float jumpWaitTime = 1;  ///< Seconds from a landing to the next jump.

  void OnObjectGetFromPool() override;

 private:
  void OnAttackFramePassed() override { ThrowProjectile(currentAttackDir); }
  void OnAttackComplete() override;
  void CastSpeel() override {}

  /// Without a free point it stays where it is for good.
  void JumpOn(float delay);
  void Land();

  std::array<engine::Ref<Point>, 2> lastPoints;
};
