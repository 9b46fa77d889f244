/*
 * Drives the body in the physics step from the joystick, relative to the camera, and pins it to
 * the ground every frame. While the game is not executing, or the stick is at rest, the status is
 * idle. `SetStatus` announces changes alone, so it can be called every step.
 */
#include "gameplay/level/player/player_movement_controller.h"

#include <cmath>

#include "engine/physics/rigid_body.h"
#include "engine/ui/joystick.h"
#include "foundation/state/action_manager.h"
#include "gameplay/level/camera_movement.h"

using engine::Vec3;

namespace {

constexpr float kMaxAngularVelocity = 30;

}  // namespace

void PlayerMovementController::OnCreate() {
  body = Object().GetComponent<engine::RigidBody>();
  body->maxAngularVelocity = kMaxAngularVelocity;
}

void PlayerMovementController::OnStart() {
  gameManager = GameManager::Instance();
  camera = CameraMovement::Instance()->Transform();
  joystick = ActionManager::ActiveJoystick();
  ActionManager::PlayerMovementStatus.Set(this, [this] { return playerMovementStatus; });
}

void PlayerMovementController::OnStep() {
  if (!gameManager->ExecuteGame()) {
    // Multiplying by the up vector keeps just the vertical part: (3, -2, 4) becomes (0, -2, 0).
    body->SetVelocity(body->Velocity() * engine::kUp);
    return SetStatus(MovementStatus::Idle);
  }
  // With a threshold of zero or more, passing this test also means that `Walk` gets a stick with a
  // direction to normalize.
  const bool isMoving = glm::length(joystick->Direction()) > movementSettings->MovementThreshold();
  SetStatus(isMoving ? MovementStatus::Running : MovementStatus::Idle);
  if (isMoving) return Walk(joystick->Direction());
  body->SetVelocity({});
  body->SetAngularVelocity({});
}

void PlayerMovementController::OnFrame() {
  const Vec3 position = Transform().Position();
  if (position.y != 0) Transform().SetPosition({position.x, 0, position.z});
}

void PlayerMovementController::Walk(engine::Vec2 stick) {
  const Vec3 view = camera->Forward();
  // Takes the camera's heading without its tilt. A camera that looks along +x has a yaw of 90, so
  // pushing the stick up walks along +x.
  const float yaw = glm::degrees(std::atan2(view.x, view.z));
  // Normalizing makes the speed the same however far the stick is pushed.
  const Vec3 direction = engine::Normalized(engine::AngleAxis(yaw, engine::kUp) * Vec3(stick.x, 0, stick.y));
  body->SetVelocity(direction * movementSettings->ForwardSpeed() * movementSettings->SpeedMultiplier());

  // Turns by a share of the remaining angle: at 0.2, a turn of 90 degrees begins with 18.
  const engine::Quat turned = engine::Slerp(Transform().Rotation(), engine::LookRotation(direction),
                                            movementSettings->RotationLerp());
  // Keeping the yaw alone holds the character upright.
  Transform().SetEulerAngles({0, engine::EulerAngles(turned).y, 0});
}

void PlayerMovementController::SetStatus(MovementStatus status) {
  if (status == playerMovementStatus) return;
  playerMovementStatus = status;
  ActionManager::OnPlayerMovementStatusChanged(status);
}
