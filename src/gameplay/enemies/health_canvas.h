#pragma once

#include "engine/scene/transform.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class Slider;
}

/// An enemy's health bar. It is built below the enemy, and then follows it from the scene's root so as not
/// to turn with it.
class HealthCanvas final : public engine::Component {
 public:
  engine::Ref<engine::Slider> healthSlider;

  /// Slides to that share.
  void UpdateHealthBar(float currentHealth, float maxHealth);
  /// Jumps to it.
  void SetHealth(float currentHealth, float maxHealth);
  /// Shrinks away.
  void DeActiveHealthBar();
  /// Comes and goes with its enemy. A bar that is shrinking away is left to finish.
  void SetVisible(bool visible);

 private:
  void OnCreate() override;
  void OnStep() override;

  engine::Ref<engine::Transform> targetTR;  ///< The enemy's, which it follows.
  engine::Vec3 offset;
  engine::Vec3 fullScale;
  engine::Tween shrinking;
};
