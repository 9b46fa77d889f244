/*
 * Moves the camera in two ways: a steady follow in the physics step while there is a target, and
 * tweens that answer focus and shake events. The rig is tied to the level at `GameInit`, when the
 * level controller can already be asked for. The focus move and the shake have separate ids, so
 * starting one does not cancel the other.
 */
#include "gameplay/level/camera_movement.h"

#include <algorithm>

#include "engine/render/virtual_camera.h"
#include "engine/tween/tween.h"
#include "foundation/framework/brovent_manager.h"
#include "foundation/framework/system_control_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/constant_utils.h"
#include "foundation/state/game_manager.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/rails/rail.h"

namespace tween = engine::tween;
using engine::Vec3;

namespace {

constexpr float kTabletFieldOfView = 80;
constexpr float kFocusSeconds = 1;
constexpr float kShakeSeconds = 2;
constexpr tween::ShakeOptions kShake{.strength = 0.5f, .vibrato = 1};

}  // namespace

void CameraMovement::OnCreate() {
  ActionManager::FocusCamera.Add(this, &CameraMovement::OnFocusCameraRequested);
  ActionManager::CameraShake.Add(this, &CameraMovement::OnCameraShakeRequested);
  GameManager::Instance().GameInit.Add(this, &CameraMovement::OnGameInit);
}

void CameraMovement::OnStep() {
  if (!target) return;
  const Vec3 own = Transform().Position();
  Vec3 desired = target->Position() + offset;
  // Keeping its own x makes the camera follow in height and depth alone.
  if (!followOnX) desired.x = own.x;
  // Each step covers a share of what is left: at 0.1, a gap of 10 shrinks to 9 and then to 8.1.
  // The clamp keeps a larger share from overshooting.
  Transform().SetPosition(glm::mix(own, desired, std::clamp(lerpTime, 0.f, 1.f)));
}

void CameraMovement::OnGameInit() {
  const auto point = ActionManager::ActiveLevelController()->CameraPoint();
  virtualCamera->Transform().SetParent(point);
  virtualCamera->follow = point;
  virtualCamera->lookAt = point;
  if (BroventManager::Instance().SystemControlManager()->IsIpad()) {
    vCamera->framing.minimumFieldOfView = kTabletFieldOfView;
  }
}

void CameraMovement::OnFocusCameraRequested() {
  // A new request replaces the move under way, so that two do not pull at the same position.
  tween::Kill(HashCode());
  const Vec3 rail = ActionManager::GetActiveRail()->Transform().Position();
  // The camera goes over the rail at its present height; just x and z change.
  tween::Move(Transform(), {rail.x, Transform().Position().y, rail.z}, kFocusSeconds)
      .Ease(engine::Ease::Linear)
      .Id(HashCode())
      .OnComplete(this, [] { ActionManager::RailCameraFocusCompleted(); });
}

void CameraMovement::OnCameraShakeRequested() {
  // Finishing the earlier shake first keeps the new one from taking a displaced position as its
  // centre.
  tween::Complete(ConstantUtils::CAMERA_SHAKE_TWEEN_ID);
  tween::Shake(Transform(), kShakeSeconds, kShake).Id(ConstantUtils::CAMERA_SHAKE_TWEEN_ID);
}
