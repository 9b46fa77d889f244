/*
 * Drives the player components with touches and keys and measures how far the character gets. The
 * fixture builds an interface camera, a joystick and a camera turned by 90 degrees, and publishes
 * the joystick through ActionManager; a test then adds the controller it needs with Give. The
 * controllers stand still until GameStart, so the tests raise that event themselves.
 */
#include "content/kit/widgets.h"
#include "content/scenes/stage.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "foundation/state/action_manager.h"
#include "gameplay/level/camera_movement.h"
#include "gameplay/level/object_manager.h"
#include "gameplay/level/player/player_animator_controller.h"
#include "gameplay/level/player/player_movement_controller.h"
#include "gameplay/level/player/player_runner_movement_controller.h"
#include "gameplay/level/player/test_cube.h"
#include "support/engine_test.h"

namespace {

using engine::SceneObject;
using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;

class PlayerKit : public EngineTest {
 protected:
  static constexpr Vec2 kMiddle{270, 585};

  PlayerKit() {
    engine::Camera& ortho = content::AddInterfaceCamera();
    Spawn<ObjectManager>().orthoCamera = ortho;
    // Looking down along +x.
    Spawn<CameraMovement>().Transform().SetEulerAngles({45, 90, 0});
    const engine::Ref stick = &content::Backdrop(content::AddCanvas(ortho), "Pad", {}, {{}, {400, 400}})
                                   .Object()
                                   .AddComponent<engine::Joystick>();
    // The reference is captured by value, as the local one ends with the constructor.
    ActionManager::ActiveJoystick.Set(stick, [stick] { return stick; });

    character.AddComponent<engine::SphereCollider>();
    // Without gravity, the measured way comes from the controller alone.
    character.AddComponent<engine::RigidBody>().useGravity = false;
  }

  // The settings are assigned after AddComponent has returned, so a component cannot use them
  // while it is being added. They are shared with the fixture.
  template <class T>
  T& Give() {
    T& component = character.AddComponent<T>();
    component.movementSettings = settings;
    return component;
  }

  void HoldOffCentre(Vec2 offset) {
    Touch(TouchPhase::Began, kMiddle);
    Touch(TouchPhase::Moved, kMiddle + offset);
  }

  // Returns the displacement, not the position, so a check does not depend on where earlier steps
  // left the character.
  Vec3 WayIn(double seconds) {
    const Vec3 start = character.Transform().Position();
    Wait(seconds);
    return character.Transform().Position() - start;
  }

  std::shared_ptr<PlayerMovementSettings> settings = std::make_shared<PlayerMovementSettings>();
  SceneObject& character = SceneObject::Create("Character");
};

TEST_F(PlayerKit, TheJoystickWalksTheCharacterRelativeToTheCameraWhileTheRunLasts) {
  settings->speedMultiplier = 2;
  Give<PlayerMovementController>();
  character.GetComponent<engine::RigidBody>()->useGravity = true;
  std::vector<MovementStatus> changes;
  ActionManager::OnPlayerMovementStatusChanged.Add(character,
                                                   [&](MovementStatus status) { changes.push_back(status); });
  HoldOffCentre({0, 60});
  EXPECT_TRUE(Near(WayIn(0.5), {0, 0, 0}));

  GameManager::Instance().GameStart();
  // The short wait lets the character get up to speed before its way is measured.
  Wait(0.1);
  // Pushing the stick up means the camera's forward, which at a yaw of 90 is +x.
  EXPECT_TRUE(Near(WayIn(1), {10, 0, 0}, 0.5f));
  EXPECT_TRUE(Near(character.Transform().Forward(), {1, 0, 0}, 0.02f));
  EXPECT_EQ(ActionManager::PlayerMovementStatus(), MovementStatus::Running);

  // Four pixels off the centre are too few to move, so the character stops although the finger is
  // still down.
  Touch(TouchPhase::Moved, kMiddle + Vec2(4, 0));
  Wait(0.1);
  EXPECT_TRUE(Near(WayIn(0.5), {0, 0, 0}));

  Touch(TouchPhase::Moved, kMiddle + Vec2(60, 0));
  Wait(0.1);
  // The camera's right at a yaw of 90 is -z.
  EXPECT_TRUE(Near(WayIn(1), {0, 0, -10}, 0.5f));

  GameManager::Instance().GameWin();
  Wait(0.1);
  EXPECT_TRUE(Near(WayIn(0.5), {0, 0, 0}));
  using enum MovementStatus;
  // A status is reported when it changes, not at each frame: walking, the small offset, walking
  // again, the win.
  EXPECT_EQ(changes, (std::vector{Running, Idle, Running, Idle}));
}

TEST_F(PlayerKit, TheRunnerIsSteeredWithinItsBoundsAndHasAFastMode) {
  settings->SetHorizontalBounds({-1, 1});
  Give<PlayerRunnerMovementController>();
  EXPECT_TRUE(Near(WayIn(0.5), {0, 0, 0}));

  GameManager::Instance().GameStart();
  HoldOffCentre({-200, 0});
  Wait(1);
  // The finger keeps pulling left for a whole second, yet x stops at the lower bound.
  EXPECT_NEAR(character.Transform().Position().x, -1, 0.01f);
  Touch(TouchPhase::Ended, kMiddle);
  EXPECT_TRUE(Near(WayIn(1), {0, 0, 5}, 0.2f));

  input.Push(engine::KeyEvent{engine::LetterKey('T'), true});
  Wait(0.1);
  // With the key the same second covers 15 instead of 5.
  EXPECT_TRUE(Near(WayIn(1), {0, 0, 15}, 0.5f));
}

TEST_F(PlayerKit, TheAnimatorWalksFromTheStartAndIgnoresRunning) {
  settings->forwardSpeed = 3.5f;
  auto& animator = character.AddComponent<engine::Animator>();
  Give<PlayerAnimatorController>().animator = animator;
  Frame();
  EXPECT_FLOAT_EQ(animator.GetFloat("anim_speed"), 2);

  GameManager::Instance().GameStart();
  using enum MovementStatus;
  // GameStart has set the mode to 1. Running leaves whatever was there, so it reads 1 at first but
  // 0 after Idle, until Walking sets 1 again.
  for (const auto& [status, mode] : {std::pair{Running, 1}, {Idle, 0}, {Running, 0}, {Walking, 1}}) {
    ActionManager::OnPlayerMovementStatusChanged(status);
    EXPECT_EQ(animator.GetInt("AnimMode"), mode);
  }
}

TEST_F(PlayerKit, TheTestCubeLapsItsPointsInThreeSecondsFacingAhead) {
  auto& cube = Spawn<test_cube>();
  for (const Vec3& corner : {Vec3(1, 0, 0), {5, 0, 0}, {5, 0, 4}, {1, 0, 4}}) {
    cube.points.push_back(SceneObject::Create("Corner").Transform());
    cube.points.back()->SetPosition(corner);
  }
  cube.Move();
  Wait(1);
  // The second call starts the lap anew from the first corner, so the first second does not count.
  cube.Move();
  Wait(3.3);
  // The square's outline is 16 long, so 3 seconds make 16 / 3 a second. After 3.3 seconds the cube
  // is 0.3 into its second lap: 1 + 1.6 = 2.6.
  EXPECT_TRUE(Near(cube.Transform().Position(), {2.6f, 0, 0}, 0.01f));
  EXPECT_TRUE(Near(cube.Transform().Forward(), {1, 0, 0}, 0.01f));
}

}  // namespace
