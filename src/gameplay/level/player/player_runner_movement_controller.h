#pragma once

#include "foundation/state/game_manager.h"
#include "gameplay/level/player/player_movement_settings.h"
#include "gameplay/level/trailing_drag.h"

namespace engine {
class RigidBody;
}

/// Runs its object's rigid body along +z, steered sideways by dragging. The key T switches its fast mode.
class PlayerRunnerMovementController final : public engine::Component {
 public:
  std::shared_ptr<PlayerMovementSettings> movementSettings;
  bool fastMode = false;
  float fastModeSpeedMultiplier = 3;

 private:
  void OnStart() override;
  void OnStep() override;
  void OnFrame() override;

  engine::Ref<engine::Camera> ortho;
  engine::Ref<engine::RigidBody> body;
  engine::Ref<GameManager> gameManager;
  TrailingDrag drag;
};
