#include "content/scenes/camera_rig.h"

#include "content/kit/model.h"
#include "content/scenes/layout.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "gameplay/level/camera_movement.h"
#include "gameplay/level/level_framing.h"
#include "gameplay/level/object_manager.h"
#include "gameplay/level/rotate_controller.h"

namespace content {

void AddCameraRig(Stage& stage) {
  auto& objects = Marker(stage.systems, "ObjectManager").AddComponent<ObjectManager>();
  objects.orthoCamera = stage.uiCamera;
  objects.physicMaterial = {.friction = 0.7f, .bounciness = 0.25f};

  SceneObject& turntable = Marker(stage.systems, "Turntable");
  turntable.AddComponent<RotateController>();

  auto& camera = Marker(Marker(stage.systems, "CameraMount"), "MainCamera").AddComponent<engine::Camera>();
  camera.nearClip = 10;
  camera.farClip = 600;

  // A long lens keeps the town a toy, and the same one on every screen.
  auto& rig = Marker(stage.systems, "VirtualCamera").AddComponent<engine::VirtualCamera>();
  rig.camera = camera;
  rig.fieldOfView = 32;
  rig.fixedLens = true;
  rig.framing.alignment.y = 0.25f;  // Towers and the columns of buttons want the room above the loop.

  auto& movement = camera.Object().AddComponent<CameraMovement>();
  movement.virtualCamera = rig;
  movement.vCamera = rig;

  auto& framing = turntable.AddComponent<LevelFraming>();
  framing.rig = rig;
  framing.turntable = turntable.Transform();
  // The width limits the loop on a tall screen, which a steeper view fills; the height does on a tablet.
  framing.pitch = {{{4.f / 3, 43}, {16.f / 9, 47}, {19.5f / 9, 55}}};
  framing.menuMargins = layout::kMenuMargins;
  framing.runMargins = layout::kRunMargins;
}

}  // namespace content
