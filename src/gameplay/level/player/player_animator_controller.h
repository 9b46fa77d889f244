/*
 * Holds the animator together with the last requested mode, so that event handlers can ask for a
 * mode freely and just the changes are passed on.
 */
#pragma once

#include "engine/scene/component.h"
#include "foundation/state/enums.h"
#include "gameplay/enemies/animation_type.h"
#include "gameplay/level/player/player_movement_settings.h"

namespace engine {
class Animator;
}

/// Tells the player character's animator what the character does.
class PlayerAnimatorController final : public engine::Component {
 public:
  // Must be set before `OnStart`, which reads the forward speed from it.
  std::shared_ptr<PlayerMovementSettings> movementSettings;
  engine::Ref<engine::Animator> animator;

  engine::Ref<engine::Animator> Animator() const { return animator; }

 private:
  void OnStart() override;

  void Initialize() { Play(AnimationType::Walking); }
  void OnPlayerMovementStatusChanged(MovementStatus status);
  void Play(AnimationType type);

  // What `Play` compares with; a first request for `Idle` therefore sends nothing.
  AnimationType activeAnimationType = AnimationType::Idle;
};
