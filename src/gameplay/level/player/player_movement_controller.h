#pragma once

#include "foundation/state/enums.h"
#include "foundation/state/game_manager.h"
#include "gameplay/level/player/player_movement_settings.h"

namespace engine {
class Joystick;
class RigidBody;
}  // namespace engine

/// Walks its object's rigid body over the ground by the `ActiveJoystick`, whose up is away from the camera.
class PlayerMovementController final : public engine::Component {
 public:
  std::shared_ptr<PlayerMovementSettings> movementSettings;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnStep() override;
  void OnFrame() override;

  void Walk(engine::Vec2 stick);
  void SetStatus(MovementStatus status);

  engine::Ref<engine::RigidBody> body;
  engine::Ref<GameManager> gameManager;
  engine::Ref<engine::Transform> camera;
  engine::Ref<engine::Joystick> joystick;
  MovementStatus playerMovementStatus = MovementStatus::Idle;
};
