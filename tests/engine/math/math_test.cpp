/*
 * Checks rotations, with angles in degrees, and curves against values worked out by hand.
 */
#include "engine/math/curve.h"
#include "support/engine_test.h"

namespace engine {
namespace {

TEST(MathTest, EulerAnglesAreLeftHandedAndReadBackWithinOneTurn) {
  EXPECT_TRUE(Near(Euler({0, 90, 0}) * kForward, kRight));
  EXPECT_TRUE(Near(Euler({90, 0, 0}) * kForward, -kUp));
  // Angles read back from 0 up to 360: -10 becomes 350, -160 becomes 200 and 370 becomes 10. At a
  // pitch of 90 yaw and roll turn about the same axis, and the turn is read as yaw.
  for (const auto& [given, read] : {std::pair<Vec3, Vec3>{{10, 20, 40}, {10, 20, 40}},
                                    {{-10, -160, 370}, {350, 200, 10}},
                                    {{90, 30, 0}, {90, 30, 0}}}) {
    EXPECT_TRUE(Near(EulerAngles(Euler(given)), read, 0.01f));
  }
  // Straight up is the awkward case, as it leaves the up direction no say in the roll.
  for (const Vec3& direction : {Vec3(1, 2, 3), kUp, -kForward}) {
    EXPECT_TRUE(Near(LookRotation(direction) * kForward, Normalized(direction)));
  }
}

TEST(MathTest, ACurveJoinsItsKeysAndHoldsOrContinuesBeyondThem) {
  Curve curve{{{0, 0}, {0.5f, 0.02f}, {1, 1}}};
  // Halfway between the keys at 0.5 and 1: (0.02 + 1) / 2 = 0.51.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0.51f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.02f);
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 1);
  curve.beyond = Curve::Beyond::Continue;
  // The last stretch rises 0.98 over 0.5, a slope of 1.96, so half a unit further on gives 1 +
  // 0.98 = 1.98.
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 1.98f);
}

}  // namespace
}  // namespace engine
