#pragma once

#include "foundation/framework/singleton.h"

namespace engine {
class VirtualCamera;
}

/// On the world camera: aims the rig at the level, and moves the camera itself for a rail change, a shake or
/// a target that it follows.
class CameraMovement final : public Singleton<CameraMovement> {
 public:
  engine::Ref<engine::Transform> target;  ///< Optional.
  engine::Vec3 offset{0};                 ///< From the target.
  float lerpTime = 0.1f;                  ///< The share of the way to there that a physics step covers.
  bool followOnX = false;
  engine::Ref<engine::VirtualCamera> virtualCamera;  ///< The rig's main camera.
  engine::Ref<engine::VirtualCamera> vCamera;        ///< Its framing gets a tablet's minimum field of view.

 private:
  void OnCreate() override;
  void OnStep() override;

  void OnGameInit();
  void OnFocusCameraRequested();
  void OnCameraShakeRequested();
};
