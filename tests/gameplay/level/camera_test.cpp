/*
 * Checks how the level camera frames the loop, turns with a drag and returns after shakes and
 * focus moves, and how the simple follow camera moves. The framing is judged in pixels: world
 * points are projected through the main camera and compared with the part of the screen that the
 * interface leaves free.
 */
#include "engine/render/camera.h"

#include "content/scenes/layout.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/canvas.h"
#include "foundation/state/action_manager.h"
#include "gameplay/buildings/buildings_manager.h"
#include "gameplay/level/camera_movement.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/rails/path_node.h"
#include "support/game_test.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class LevelCamera : public GameTest {
 protected:
  static engine::Transform& Eye() { return engine::Camera::Main()->Transform(); }

  /// The pixel at which a point at that angle on the level's view circle is seen.
  static Vec2 RimPixel(float degrees) {
    const auto& level = The<LevelController>();
    // Angle 0 points along +z, the far side for the unturned camera, and 180 is the near side.
    const Vec3 rim = engine::AngleAxis(degrees, engine::kUp) * engine::kForward * level.viewRadius;
    return engine::Camera::Main()->WorldToScreenPoint(level.CameraPoint()->Position() + rim);
  }

  // Margins are in canvas units and are scaled to pixels first: at a scale of 2, a margin of 10
  // takes 20 pixels. The bounds grow from the centre of the free area over all path nodes and
  // outline points.
  void ExpectLoopFills(engine::Padding margins) const {
    constexpr float kSlack = 3;
    const float scale = engine::Canvas::ScaleFactor();
    const Vec2 low = Vec2(margins.left, margins.bottom) * scale;
    const Vec2 high = Vec2(screen.info.width, screen.info.height) - Vec2(margins.right, margins.top) * scale;
    auto seen = engine::Bounds::Around({(low + high) / 2.f, 0});
    const auto see = [&](const engine::Transform& point) {
      seen.Enclose({Vec2(engine::Camera::Main()->WorldToScreenPoint(point.Position())), 0});
    };
    for (const auto& node : engine::FindComponents<PathNode>()) see(node->Transform());
    for (const auto& point : The<LevelController>().outline) see(*point);

    EXPECT_TRUE(glm::all(glm::greaterThan(Vec2(seen.min), low - kSlack)));
    EXPECT_TRUE(glm::all(glm::lessThan(Vec2(seen.max), high + kSlack)));
    // The loop and the free area differ in shape, so it is enough that the loop takes more than
    // 0.8 of one direction.
    const Vec2 share = Vec2(seen.Size()) / (high - low);
    EXPECT_GT(std::max(share.x, share.y), 0.8f);
  }

  void Swipe(float pixels) { Drag({200, 600}, {200 + pixels, 600}, 0.3); }
};

TEST_F(LevelCamera, TheLoopFillsTheFreePartOfEveryScreenFromAnySide) {
  for (const auto& [size, dpi] :
       {std::pair{engine::Vec2i(540, 960), 210.f}, {{540, 1170}, 210}, {{768, 1024}, 132}}) {
    SCOPED_TRACE(size.y);
    setup.options.screen.size = size;
    setup.options.screen.dpi = dpi;
    setup.prefs["Level"] = 2;  // A square loop, whose width changes as it turns.
    SkipIntroductions();
    Launch();
    Until([] { return CanPress("Play"); });
    ExpectLoopFills(content::layout::kMenuMargins);

    Tap("Play");
    // The turn changes the outline on screen, so the framing has to hold for the new side as well.
    Swipe(150);
    Wait(2);
    ExpectLoopFills(content::layout::kRunMargins);
    // Comparing two conditions checks both ways: the wider minimum applies on the 768 screen and
    // not on the others.
    EXPECT_EQ(The<engine::VirtualCamera>().framing.minimumFieldOfView == 80, size.x == 768);
    EXPECT_LT(engine::Camera::Main()->fieldOfView, 45);
  }
}

TEST_F(LevelCamera, OnlyADragDuringTheRunTurnsTheViewAndTheTownStaysPut) {
  SkipIntroductions();
  Launch();
  Until([] { return CanPress("Play"); });
  Swipe(150);
  EXPECT_NEAR(engine::DeltaAngle(0, Eye().EulerAngles().y), 0, 0.01f);

  Tap("Play");
  Wait(2);
  // Three pixels are too short to count as a drag.
  Swipe(3);
  EXPECT_FALSE(ActionManager::CameraIsRotated());

  const float nearSide = RimPixel(180).x;
  const engine::Mat4 town = The<BuildingsManager>().Transform().Matrix();
  Swipe(150);
  EXPECT_TRUE(ActionManager::CameraIsRotated());
  EXPECT_GT(RimPixel(180).x, nearSide + 30) << "The near side goes with the finger";
  // An unchanged matrix shows that the camera went round the town, not that the town was turned.
  EXPECT_EQ(The<BuildingsManager>().Transform().Matrix(), town);

  // A tap without movement clears the flag that the swipe had set.
  Tap({200, 600});
  EXPECT_FALSE(ActionManager::CameraIsRotated());
}

TEST_F(LevelCamera, ShakesAndARailFocusEndWhereTheyBegan) {
  SkipIntroductions();
  Launch();
  const Vec3 rest = Eye().Position();
  int focused = 0;
  ActionManager::RailCameraFocusCompleted.Add(engine::Owner::Nobody(), [&] { ++focused; });
  for (auto* request : {&ActionManager::CameraShake, &ActionManager::FocusCamera}) {
    // The second request comes while the first still displaces the camera. Had it taken that place
    // as its rest, the camera would not end where it began.
    for (int i = 0; i < 2; ++i) {
      (*request)();
      Wait(0.5);
      EXPECT_FALSE(Near(Eye().Position(), rest, 0.05f));
    }
    Wait(3);
    EXPECT_TRUE(Near(Eye().Position(), rest, 0.05f));
  }
  // Two overlapping focus requests report one completion.
  EXPECT_EQ(focused, 1);
}

using CameraFollow = EngineTest;

TEST_F(CameraFollow, CoversAShareOfTheWayEachStepAndKeepsItsOwnXUnlessToldOtherwise) {
  auto& camera = Spawn<CameraMovement>();
  camera.target = engine::SceneObject::Create("Target").Transform();
  camera.target->SetPosition({10, 0, 20});
  camera.offset = {0, 4, -10};
  camera.lerpTime = 0.5f;
  Frame(0.03);
  // The goal is (10, 0, 20) + (0, 4, -10) = (10, 4, 10). Half of the way from the origin gives y =
  // 2 and z = 5, while x stays 0.
  EXPECT_TRUE(Near(camera.Transform().Position(), {0, 2, 5}));

  camera.followOnX = true;
  // A share above 1 is cut to 1, so the camera lands on the goal and does not overshoot.
  camera.lerpTime = 7;
  Frame(0.02);
  EXPECT_TRUE(Near(camera.Transform().Position(), {10, 4, 10}));
}

}  // namespace
