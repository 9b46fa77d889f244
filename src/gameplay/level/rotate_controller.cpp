/*
 * On each frame of a run, turns the object by the stored drag and then reads the touch anew, so a
 * turn uses the drag of the frame before. Through the hub, others can set allowRotate and ask
 * whether the touch became a drag.
 */
#include "gameplay/level/rotate_controller.h"

#include "engine/core/time.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/action_manager.h"
#include "gameplay/level/object_manager.h"

namespace {

/// In units of the orthographic camera's world.
constexpr float kShortestDrag = 0.075f;

}  // namespace

void RotateController::OnCreate() {
  ActionManager::SetAllowRotate.Set(this, [this](bool allow) { allowRotate = allow; });
  ActionManager::CameraIsRotated.Set(this, [this] { return isRotated; });
  rotateSpeed = RemoteManager::Instance().CameraRotateSpeed();
}

void RotateController::OnStart() {
  gameManager = GameManager::Instance();
  ortho = ObjectManager::Instance()->OrthoCamera();
  gameManager->GameStart.Add(this, [this] { allowRotate = true; });
}

void RotateController::OnFrame() {
  if (!gameManager->ExecuteGame()) return;
  Transform().RotateLocal({0, (-drag.diff.x - drag.diff.y) * rotateSpeed * engine::time::Delta(), 0});

  drag.Follow(*ortho);
  // Cleared before the length test but kept when the finger lifts, so the answer about a touch
  // holds until the next press.
  if (engine::input::PointerPressed()) isRotated = false;
  if (glm::length(drag.diff) > kShortestDrag) isRotated = true;
}
