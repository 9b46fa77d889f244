/*
 * Samples looping movements, entrance animations and a scroll limit at chosen moments and compares
 * positions, angles and scales with the values expected there. The times add up within a test, so
 * changing one wait shifts the later expectations. Two tests set the time scale to 0 first, which
 * the animations must ignore.
 */
#include "engine/core/time.h"
#include "engine/ui/scroll_view.h"
#include "panels/uikit/appear_animations.h"
#include "panels/uikit/scroll_limit.h"
#include "panels/uikit/tween_controller.h"
#include "support/engine_test.h"

namespace {

using engine::Vec3;

class UiAnimationTest : public EngineTest {
 protected:
  static float Roll(const engine::Component& component) {
    // DeltaAngle() gives a signed angle: a roll stored as 315 degrees reads as -45, so swings to
    // either side can be compared directly.
    return engine::DeltaAngle(0, component.Transform().LocalEulerAngles().z);
  }

  static TweenController& Movement(MovementType type) {
    auto& movement = Spawn<TweenController>();
    movement.type = type;
    movement.rotationAxis = RotationAxis::Z;
    return movement;
  }
};

TEST_F(UiAnimationTest, MovementsRepeatDuringAPause) {
  engine::time::SetScale(0);
  auto& shuttle = Movement(MovementType::BasicMovement);
  shuttle.movementDirection = MovementDirection::Down;
  shuttle.movementRange = 2;
  shuttle.symmetrical = true;
  auto& wheel = Movement(MovementType::Circular);
  auto& knife = Movement(MovementType::Slice);
  auto& pulse = Movement(MovementType::Scale);
  pulse.scale = Vec3(2);

  for (const int leg : {1, 2, 3}) {
    Wait(1);
    // Odd legs end at the far side and even legs back at the near one. The symmetrical shuttle
    // swings to +2 instead of returning to 0, and the wheel keeps adding 30 degrees a leg: 30, 60,
    // 90.
    const bool out = leg % 2 == 1;
    EXPECT_NEAR(shuttle.Transform().Position().y, out ? -2 : 2, 0.2);
    EXPECT_NEAR(Roll(wheel), 30 * leg, 2);
    EXPECT_NEAR(Roll(knife), out ? 45 : 0, 2);
    EXPECT_NEAR(pulse.Transform().LocalScale().x, out ? 2 : 1, 0.05);
  }
}

TEST_F(UiAnimationTest, AnOscillationSwingsToBothSidesAndRestsWhileDisabled) {
  auto& swing = Movement(MovementType::Oscillation);
  Wait(0.5);
  EXPECT_NEAR(Roll(swing), 45, 3);
  // The first half second covers rest to 45 degrees; a full swing from side to side takes twice as
  // long.
  Wait(1);
  EXPECT_NEAR(Roll(swing), -45, 4);
  swing.SetEnabled(false);
  Wait(1);
  EXPECT_NEAR(Roll(swing), -45, 4);
  swing.SetEnabled(true);
  Wait(1);
  EXPECT_NEAR(Roll(swing), 45, 4);
  // Disabling only suspended the swing, which went on to 45 degrees once enabled; after
  // KillTweens() it stays put although the component is still enabled.
  swing.KillTweens();
  Wait(1);
  EXPECT_NEAR(Roll(swing), 45, 4);
}

TEST_F(UiAnimationTest, ARandomDelayHoldsTheMovementBack) {
  auto& wheel = Movement(MovementType::Circular);
  wheel.randomDelay = true;
  wheel.randomDelayLimits = {0.5f, 2};
  // This stays just below the shortest delay of 0.5, so the wheel cannot have moved yet.
  Wait(0.45);
  EXPECT_EQ(Roll(wheel), 0);
  Wait(2);
  // 2.45 seconds have passed, more than the longest delay of 2, and the rest was spent turning at
  // 30 degrees a second. A drawn delay of 1 gives 30 * 1.45 = 43.5 degrees.
  EXPECT_NEAR(Roll(wheel), 30 * (2.45 - wheel.delay), 2);
}

TEST_F(UiAnimationTest, EntrancesStayHiddenDuringTheDelayAndEndWhereTheObjectStood) {
  engine::time::SetScale(0);
  auto& drop = Spawn<DropAnimation>();
  drop.canRotate = true;
  auto& slide = Spawn<GetFromAnimation>();
  slide.fromPosition = {9, 0, 0};
  auto& grow = Spawn<ScaleAnimation>();
  const std::array<AnimatableBase*, 3> entrances{&drop, &slide, &grow};
  for (AnimatableBase* entrance : entrances) {
    entrance->Transform().SetLocalPosition({1, 2, 3});
    entrance->delay = 0.3f;
    entrance->Init();
    // The second Init() must not take the hidden starting pose for the place to return to; the
    // drop would then end at y = 5 instead of 2.
    entrance->Init();
  }
  Wait(0.25);
  for (const AnimatableBase* entrance : entrances) EXPECT_FALSE(entrance->Object().ActiveSelf());
  // Each entrance already holds its starting pose while hidden: the drop 3 units above its place,
  // the slide at fromPosition, the other shrunk to a tenth.
  EXPECT_TRUE(Near(drop.Transform().LocalPosition(), {1, 5, 3}));
  EXPECT_TRUE(Near(slide.Transform().LocalPosition(), {9, 0, 0}));
  EXPECT_TRUE(Near(grow.Transform().LocalScale(), Vec3(0.1f)));

  // Now 0.4 seconds have passed, beyond the delay of 0.3, and the drop is caught while still
  // turned.
  Wait(0.15);
  for (const AnimatableBase* entrance : entrances) EXPECT_TRUE(entrance->Object().ActiveSelf());
  EXPECT_FALSE(Near(drop.Transform().Forward(), engine::kForward));

  Wait(0.5);
  for (const AnimatableBase* entrance : entrances) {
    EXPECT_TRUE(Near(entrance->Transform().LocalPosition(), {1, 2, 3}));
    EXPECT_TRUE(Near(entrance->Transform().LocalScale(), Vec3(1)));
    EXPECT_TRUE(Near(entrance->Transform().Forward(), engine::kForward));
  }
}

TEST_F(UiAnimationTest, AScrollLimitClampsThePosition) {
  engine::SceneObject& view = engine::SceneObject::CreateRect("View");
  auto& scroll = view.AddComponent<engine::ScrollView>();
  scroll.content = engine::SceneObject::CreateRect("Content", view.Transform()).RectTransform();
  scroll.content->SetSize({100, 1000});
  auto& limit = view.AddComponent<ScrollLimit>();
  limit.scrollMinThreshold = 0.25f;
  limit.scrollMaxThreshold = 0.75f;
  for (const auto& [asked, kept] : {std::pair(0.f, 0.25f), {0.5f, 0.5f}, {0.9f, 0.75f}}) {
    scroll.SetVerticalPosition(asked);
    // The limit gets two frames to pull the position back; 0 becomes 0.25 and 0.9 becomes 0.75,
    // while 0.5 lies inside and is kept.
    Frames(2);
    EXPECT_NEAR(scroll.VerticalPosition(), kept, 1e-3);
  }
}

}  // namespace
