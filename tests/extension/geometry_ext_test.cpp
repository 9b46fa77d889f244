/*
 * Checks vector, rotation and curve helpers against small inputs whose results can be worked out
 * by hand. The vector tests pass plain values, while the curve tests need live transforms, which
 * the fixture makes from lists of positions. Near absorbs the rounding error of trigonometry and
 * curve arithmetic.
 */
#include "extension/bezier_curve_ext.h"
#include "extension/errors.h"
#include "extension/math_ext.h"
#include "extension/vector_ext.h"
#include "support/engine_test.h"

namespace BroventGames {
namespace {

using namespace engine;
using namespace VectorExt;
using namespace BezierCurveExt;

TEST(VectorExtTest, RoundsMeasuresAndSwizzles) {
  // Halves go to the even neighbour, so 2.5 gives 2 and -3.5 gives -4.
  EXPECT_EQ(Round(Vec2(2.5f, -3.5f)), Vec2(2, -4));
  EXPECT_EQ(Ceil(Abs(Vec2(-1.5f, 2))) + Floor(Vec2(-0.5f)), Vec2(1));
  EXPECT_EQ(LerpTo(kUp, kRight, 2), kRight);
  EXPECT_EQ(Dot(Towards(kUp, kRight), kUp), -1);
  EXPECT_EQ(Angle({1, 0}, {0, 0}), 0);
  EXPECT_NEAR(Angle({1, 0}, {-2, 2}), 135, 1e-3);
  EXPECT_TRUE(SafeEqual({}, {0.009f, 0, 0}));
  EXPECT_FALSE(SafeEqual({}, {0.011f, 0, 0}));
  // The bounds arrive reversed and still limit each component to the range -1 to 1.
  EXPECT_EQ(Clamp({5, -5, 0}, Vec3(1), Vec3(-1)), Vec3(1, -1, 0));
  EXPECT_EQ(To1YX({2, 3}), Vec3(1, 3, 2));
  EXPECT_EQ(ToZ0({2, 3, 4}), Vec2(4, 0));

  const std::vector<Vec3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  EXPECT_EQ(MathExt::TotalDistance(square, true), 4);
  EXPECT_EQ(MathExt::TotalDistance(&square, false), 3);
  EXPECT_EQ(MathExt::TotalDistance(std::vector<Vec3>(), true), 0);
}

TEST(VectorExtTest, Turns) {
  // The turn takes the short way: 350 to 10 is 20 degrees forward, and half of that gives 360,
  // which is not wrapped to 0.
  EXPECT_EQ(AngleLerpNoRef({350, 0, 0}, {10, 0, 0}, 0.5f), Vec3(360, 0, 0));
  EXPECT_TRUE(Near(RotateX({1, 2, 3}, kPi / 2), {1, -3, 2}));
  EXPECT_TRUE(Near(RotateZ({1, 2, 3}, kPi / 2), {-2, 1, 3}));
  // Length and direction blend separately: halfway between lengths 1 and 3 is 2, pointing at 45
  // degrees.
  EXPECT_TRUE(Near(SlerpTo(kRight, kUp * 3.f, 0.5f), Vec3(1, 1, 0) * std::sqrt(2.f)));
  EXPECT_NEAR(glm::length(SlerpTo(kRight, -kRight, 0.5f)), 1, 1e-4);

  const auto fan = GetConeDirections({0, 0, 4}, 3, 30, RotateConeAxis::Y);
  ASSERT_EQ(fan.size(), 3u);
  EXPECT_TRUE(Near(fan[0], {-0.5f, 0, 0.866f}));
  EXPECT_TRUE(Near(fan[2], {0.5f, 0, 0.866f}));
  EXPECT_THROW(GetConeDirections(kUp, 0, 30, RotateConeAxis::Y), ArgumentError);
  EXPECT_THROW(GetConeDirections(kUp, 1, 30, RotateConeAxis{-1}), ArgumentError);
}

class CurveExtTest : public EngineTest {
 protected:
  static Points At(const std::vector<Vec3>& positions) {
    Points points;
    for (const Vec3& position : positions)
      points.emplace_back(SceneObject::Create("Point").Transform())->SetPosition(position);
    return points;
  }
};

TEST_F(CurveExtTest, BezierCurvesNeedEnoughPoints) {
  Points points = At({{0, 0, 0}, {8, 0, 0}, {0, 8, 0}, {0, 0, 8}});
  EXPECT_TRUE(Near(GetCubicBezierPoint(0.5f, points), {3, 3, 1}));
  // The derivative is not normalized: 0.75 * (8, 0, 0) + 1.5 * (-8, 8, 0) + 0.75 * (0, -8, 8)
  // gives (-6, 6, 6).
  EXPECT_TRUE(Near(GetCubicDirection(0.5f, points), {-6, 6, 6}));
  EXPECT_TRUE(Near(GetLinearBezierPoint(2, points), {16, 0, 0}));
  points.pop_back();
  EXPECT_EQ(GetCubicBezierPoint(0.5f, points), Vec3());
  EXPECT_THROW(GetCubicDirection(0.5f, points), RangeError);
}

TEST_F(CurveExtTest, ARiderFacesTheDirectionTakenAsAPoint) {
  const Points points = At({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}});
  Transform& rider = SceneObject::Create("Rider").Transform();
  SetQuadraticBezier(rider, 0.5f, true, points);
  // Three points are too few for a cubic, so this call must leave the rider where the quadratic
  // put it.
  SetCubicBezier(rider, 0, true, points);
  EXPECT_TRUE(Near(rider.Position(), {3, 0, 1}));
  // The direction (4, 0, 4) is looked at as a point from (3, 0, 1), which leaves (1, 0, 3).
  EXPECT_TRUE(Near(rider.Forward(), Normalized(Vec3(1, 0, 3))));
}

TEST_F(CurveExtTest, ASplineRunsFromItsFirstPointToItsLast) {
  BSpline spline = CreateBSpline(At({{1, 0, 0}, {3, 2, 0}}));
  EXPECT_EQ(GetBSplinePoint(spline, 0), Vec3(1, 0, 0));
  EXPECT_TRUE(Near(GetBSplinePoint(spline, 0.5f), {2, 1, 0}));
  // With one point the returned spline evaluates to zero, while the spline passed in keeps its old
  // points, as the next check shows.
  EXPECT_EQ(GetBSplinePoint(UpdateBSpline(&spline, At({kUp})), 1), Vec3());
  EXPECT_EQ(GetBSplinePoint(spline, 1), Vec3(3, 2, 0));
  UpdateBSpline(&spline, At({kUp, kRight}));
  EXPECT_EQ(GetBSplinePoint(spline, 1), kRight);
}

}  // namespace
}  // namespace BroventGames
