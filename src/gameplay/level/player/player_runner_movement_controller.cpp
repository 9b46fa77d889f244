/*
 * Reads the drag each frame and applies it as velocity in the physics step, so `drag` carries the
 * input from one to the other. The sideways bounds are enforced on the position every frame, even
 * while the game is not executing.
 */
#include "gameplay/level/player/player_runner_movement_controller.h"

#include "engine/physics/rigid_body.h"
#include "gameplay/level/object_manager.h"

void PlayerRunnerMovementController::OnStart() {
  ortho = ObjectManager::Instance()->OrthoCamera();
  body = Object().GetComponent<engine::RigidBody>();
  gameManager = GameManager::Instance();
}

void PlayerRunnerMovementController::OnStep() {
  // Starts from the vertical speed alone, so outside the game the runner halts but can still fall.
  engine::Vec3 velocity = body->Velocity() * engine::kUp;
  if (gameManager->ExecuteGame()) {
    velocity.x = drag.diff.x * movementSettings->Sensitivity();
    // With a forward speed of 5 and a multiplier of 3, fast mode runs at 15.
    velocity.z = movementSettings->ForwardSpeed() * (fastMode ? fastModeSpeedMultiplier : 1);
  }
  body->SetVelocity(velocity);
}

void PlayerRunnerMovementController::OnFrame() {
  const engine::Vec3 position = Transform().Position();
  const engine::Vec2 bounds = movementSettings->HorizontalBounds();
  const float x = glm::clamp(position.x, bounds.x, bounds.y);
  if (x != position.x) Transform().SetPosition({x, position.y, position.z});

  if (!gameManager->ExecuteGame()) return;
  drag.Follow(*ortho);
  if (engine::input::KeyPressed(engine::LetterKey('T'))) fastMode = !fastMode;
}
