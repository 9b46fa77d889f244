/*
 * Checks a camera's pixel conversions, the choice of the main camera, and how a virtual camera
 * follows and frames its targets. The fixture hangs the camera beneath a mount, and Rig makes a
 * virtual camera that follows and looks at one shared point. The rig tests move or turn that
 * point, run a frame so that the rig takes effect, and read the outcome back through the camera.
 */
#include "engine/render/camera.h"

#include "engine/render/virtual_camera.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class CameraTest : public EngineTest {
 protected:
  CameraTest() { camera.Transform().SetParent(SceneObject::Create("Mount").Transform()); }

  VirtualCamera& Rig() {
    auto& rig = Spawn<VirtualCamera>();
    rig.follow = rig.lookAt = point;
    return rig;
  }

  Camera& camera = Spawn<Camera>();
  Transform& point = SceneObject::Create("Point").Transform();
};

TEST_F(CameraTest, ConversionsAgreeWithTheProjection) {
  camera.Transform().SetPosition({3, 20, -15});
  camera.Transform().LookAt({});
  const Vec3 world(1, 2, 0.5f);
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    const Vec3 pixel = camera.WorldToScreenPoint(world);
    const Vec4 clip = camera.ViewProjection() * Vec4(world, 1);
    // Clip x and y divided by w run from -1 to 1, so adding 1 and scaling by half of a 540 x 1170
    // screen gives pixels.
    EXPECT_TRUE(Near(Vec2(pixel), (Vec2(clip) / clip.w + 1.f) * Vec2(270, 585), 0.01f));
    EXPECT_GT(pixel.x, 270);
    EXPECT_TRUE(Near(camera.ScreenToWorldPoint(pixel), world));
    const Ray ray = camera.ScreenPointToRay(pixel);
    EXPECT_TRUE(Near(ray.At(glm::distance(ray.origin, world)), world));
  }
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneOfLeastDepth) {
  Camera& other = Spawn<Camera>();
  other.depth = -1;
  EXPECT_EQ(Camera::Main().Get(), &other);
  other.SetEnabled(false);
  EXPECT_EQ(Camera::Main().Get(), &camera);
}

TEST_F(CameraTest, TheFramedCircleJustFitsItsBandOnEveryScreen) {
  VirtualCamera& rig = Rig();
  rig.framing = {.viewport = {0.05f, 0.25f, 0.9f, 0.6f}, .damping = 0};
  for (float angle = 0; angle < 360; angle += 5) {
    Transform& rim = SceneObject::Create("Rim", point).Transform();
    rim.SetLocalPosition(Euler({0, angle, 0}) * kForward * 15.f);
    rig.framing.targets.push_back({rim});
  }
  point.SetPosition({4, 0, 9});
  point.SetEulerAngles({0, 70, 0});

  for (const auto& [width, minimumFieldOfView] : {std::pair(540, 3.f), {880, 80.f}, {3000, 3.f}}) {
    screen.info.width = width;
    rig.framing.minimumFieldOfView = minimumFieldOfView;
    Frame();
    EXPECT_GE(camera.fieldOfView, minimumFieldOfView);

    auto seen = Bounds::Around(camera.WorldToViewportPoint(point.Position()));
    for (float angle = 0; angle < 360; ++angle) {
      seen.Enclose(camera.WorldToViewportPoint(point.Position() + Euler({0, angle, 0}) * kForward * 15.f));
    }
    // A negative margin means that the circle spills out of the band, a positive one that it could
    // be larger, so the tighter axis has to come to 0.
    const Vec2 margin =
        glm::min(Vec2(seen.min) - rig.framing.viewport.Min(), rig.framing.viewport.Max() - Vec2(seen.max));
    EXPECT_NEAR(std::min(margin.x, margin.y), 0, 0.005) << width;
  }
}

TEST_F(CameraTest, TurningTheTargetOrbitsAndAShakeShowsAndSettles) {
  Rig().followOffset = {0, 10, -10};
  point.SetEulerAngles({0, 90, 0});
  Frame();
  // A yaw of 90 degrees turns the offset's z of -10 into an x of -10, while its height of 10
  // stays.
  const Vec3 rest(-10, 10, 0);
  EXPECT_TRUE(Near(camera.Transform().Position(), rest));
  EXPECT_TRUE(Near(camera.Transform().Forward(), Normalized(-rest)));

  // The shift is local to the mount: it must outlast the rig's next update, then fade within two
  // seconds.
  camera.Transform().SetLocalPosition({0.5f, 0, 0});
  Frame();
  EXPECT_GT(glm::distance(camera.Transform().Position(), rest), 0.4f);
  Wait(2);
  EXPECT_TRUE(Near(camera.Transform().Position(), rest));
}

}  // namespace
}  // namespace engine
