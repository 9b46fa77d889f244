/*
 * Checks that tweens for turning, following paths, jumping and shaking bring one box to positions
 * and facings that follow from plain geometry. The tests either seek with GoTo and Complete, or
 * let frames pass and look at the box afterwards.
 */
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using tween::RotateMode;

class MotionTest : public EngineTest {
 protected:
  Ref<Transform> box = SceneObject::Create("Box").Transform();
};

TEST_F(MotionTest, EachRotateModeTakesItsOwnWay) {
  const struct {
    RotateMode mode;
    Vec3 degrees;
    Vec3 forwardHalfway;
  } cases[] = {
      {RotateMode::Shortest, {0, 350, 0}, Euler({0, 40, 0}) * kForward},
      {RotateMode::Beyond360, {0, 350, 0}, Euler({0, 220, 0}) * kForward},
      {RotateMode::AddedLocal, {180, 0, 0}, -kUp},
      {RotateMode::AddedWorld, {0, 0, 180}, kUp},
  };
  // From a yaw of 90, Shortest goes back 100 degrees and is at 40 halfway, while Beyond360 goes
  // forward 260 and is at 220. The added turns have reached 90 by then, about the box's own x axis
  // or the world's z axis.
  for (const auto& each : cases) {
    box->SetEulerAngles({0, 90, 0});
    tween::LocalRotate(box, each.degrees, 1, each.mode).Ease(Ease::Linear).GoTo(0.5);
    EXPECT_TRUE(Near(box->Forward(), each.forwardHalfway)) << static_cast<int>(each.mode);
  }
}

TEST_F(MotionTest, RelativeTurnsKeepGoingTheSameWay) {
  for (int turn = 1; turn <= 8; ++turn) {
    tween::LocalRotate(box, {50, 0, 0}, 1, RotateMode::Beyond360).Relative().Complete();
    ASSERT_TRUE(Near(box->Forward(), AngleAxis(50.f * turn, kRight) * kForward)) << turn;
  }
  box->SetRotation({});
  // Twelve million passes of 30 degrees are whole turns, so three passes remain and leave a yaw of
  // 90. A float near 360 million moves in steps of 32 and would lose them.
  tween::LocalRotate(box, {0, 30, 0}, 1)
      .Relative()
      .Ease(Ease::Linear)
      .Loops(kEndless, Loop::Incremental)
      .GoTo(12e6 + 3);
  EXPECT_TRUE(Near(box->Forward(), kRight));
}

TEST_F(MotionTest, LookAtCanStayLevel) {
  tween::LookAt(box, {3, 9, 0}, 1, tween::Turn::YawOnly).Complete();
  EXPECT_TRUE(Near(box->Forward(), kRight));
}

TEST_F(MotionTest, AStraightPathKeepsItsSpeedAndFacesAhead) {
  const std::vector<Vec3> corners{{0, 0, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 5}};
  const Tween path =
      tween::Path(box, corners, 1, {.lookAhead = 0.01f, .turn = tween::Turn::YawOnly}).Ease(Ease::Linear);
  path.GoTo(0.1);
  EXPECT_TRUE(Near(box->Forward(), kRight));
  path.GoTo(0.5);
  // The legs are about 1.41 and 5 long, so half the path less the first leg leaves 1.79 along z.
  // The repeated corner adds no length.
  EXPECT_TRUE(Near(box->Position(), {1, 1, (5 - std::sqrt(2.f)) / 2}));
  EXPECT_EQ(path.PathPoints(10).size(), 3u);
  path.Complete();
  EXPECT_EQ(box->Position(), corners.back());
  EXPECT_TRUE(Near(box->Forward(), kForward));
}

TEST_F(MotionTest, ACurvedPathStartsAtTheTargetAndPassesItsPointsAtEvenSpeed) {
  const Tween path =
      tween::Path(box, {{2, 2, 0}, {9, 0, 0}}, 1, {tween::PathType::CatmullRom, 30}).Ease(Ease::Linear);
  const std::vector<Vec3> outline = path.PathPoints(10);
  // Two curves, from the box through both points, of ten steps each, plus the starting point.
  ASSERT_EQ(outline.size(), 21u);
  EXPECT_TRUE(Near(outline[10], {2, 2, 0}));

  std::vector<float> strides;
  while (path) {
    const Vec3 before = box->Position();
    Frame();
    strides.push_back(glm::distance(before, box->Position()));
  }
  EXPECT_LT(std::ranges::max(strides) / std::ranges::min(strides), 1.05);
}

TEST_F(MotionTest, APathOfNoLengthStaysPut) {
  tween::Path(box, {}, 0.1f, {tween::PathType::CatmullRom, 10, 0.01f});
  Wait(0.05);
  // A division by the zero length would give NaN, which fails this comparison.
  EXPECT_EQ(box->Position(), Vec3());
}

TEST_F(MotionTest, JumpsAndShakesLandExactly) {
  const Tween jump = tween::Jump(box, {4, 0, 0}, 3, 2, 1);
  Wait(0.25);
  // A quarter of the time is the peak of the first of two hops.
  EXPECT_TRUE(Near(box->Position(), {1, 3, 0}));
  jump.Complete();

  tween::Shake(box, 2, {.strength = 0.5f, .vibrato = 1});
  Wait(1);
  EXPECT_NEAR(glm::distance(box->Position(), {4, 0, 0}), 0.5, 1e-3);
  Wait(1);
  EXPECT_EQ(box->Position(), Vec3(4, 0, 0));
}

}  // namespace
}  // namespace engine
