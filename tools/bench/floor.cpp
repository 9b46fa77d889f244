/*
 * Measures what the renderer costs with hardly any game around it. `FloorMs` registers a scene
 * that `BuildBoxes` fills, boots into it, and takes the median over a fixed number of frames.
 */
#include "bench/floor.h"

#include "bench/samples.h"
#include "bench/timed_driver.h"
#include "content/kit/model.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace bench {
namespace {

using engine::SceneObject;
using engine::Vec3;

constexpr int kFrames = 300;
constexpr float kCameraPitch = 48;

/// The boxes fill a square as wide as a town, layer upon layer.
constexpr int kBoxesAcross = 18;
constexpr float kBoxPitch = 1.4f;

void BuildBoxes(int count) {
  SceneObject& root = SceneObject::Create("Floor");
  auto& camera = content::Marker(root, "Camera", {0, 111, -100}).AddComponent<engine::Camera>();
  camera.fieldOfView = 32;

  content::Prop(root, "Ground", content::Tile({320, 320}, engine::kWhite).ToMesh()).castShadows = false;
  // All boxes share this one mesh, which lets them be drawn as instances.
  const engine::MeshPtr box = content::Box(Vec3(1), engine::kWhite).ToMesh();
  for (int i = 0; i < count; ++i) {
    // Columns fill first, then rows, then layers of 18 by 18. Box 400 gets column 4 - 9 = -5, row
    // 22 % 18 - 9 = -5 and layer 1, so it stands at (-7, 1.5, -7).
    const int column = i % kBoxesAcross - kBoxesAcross / 2;
    const int row = i / kBoxesAcross % kBoxesAcross - kBoxesAcross / 2;
    const int layer = i / (kBoxesAcross * kBoxesAcross);
    content::Prop(root, "Box", box, Vec3(column * kBoxPitch, layer + 0.5f, row * kBoxPitch));
  }
}

}  // namespace

double FloorMs(int boxes) {
  TimedDriver driver;
  driver.setup.registerContent = [boxes] { engine::scenes::Add("Floor", [boxes] { BuildBoxes(boxes); }); };
  driver.Boot();
  // The yaw alternates between 0 and 0.01, enough to count as movement while the view stays
  // practically the same.
  for (int frame = 0; frame < kFrames; ++frame) {
    // Under a camera at rest nothing would be drawn a second time.
    engine::Camera::Main()->Transform().SetLocalEulerAngles({kCameraPitch, frame % 2 * 0.01f, 0});
    driver.Frame();
  }
  return Median(driver.Samples(&FrameCost::frameMs));
}

}  // namespace bench
