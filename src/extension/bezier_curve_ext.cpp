/*
 * Evaluates Bezier curves over two, three or four transforms, and B-splines over a list of them,
 * and can place and turn a transform along a Bezier curve. The Bezier functions share one
 * recursive evaluation and read the positions afresh on each call. A spline holds copies of the
 * positions instead, so after a point moves it has to be built again before GetBSplinePoint can
 * follow the change.
 */
#include "extension/bezier_curve_ext.h"

#include <fmt/format.h>

#include "extension/log.h"
#include "extension/ranges.h"

namespace BroventGames::BezierCurveExt {
namespace {

using engine::Vec3;

bool HasEnough(const Points& points, int needed, std::string_view subject = "Points") {
  if (std::ssize(points) >= needed) return true;
  Log::ErrorMessage(fmt::format("{} array cannot be less than {}", subject, needed));
  return false;
}

/// The curve of `count` points from `first` on.
Vec3 Bezier(float t, const Points& points, int count, int first = 0) {
  if (count == 1) return detail::At(points, first)->Position();
  // Repeated interpolation: the curves over the first and the last `count - 1` points are mixed by
  // t. For x values 0, 10, 0 and t = 0.25 the pairs give 2.5 and 7.5, and mixing those gives 3.75.
  return glm::mix(Bezier(t, points, count - 1, first), Bezier(t, points, count - 1, first + 1), t);
}

Vec3 PointOrZero(float t, const Points& points, int count) {
  return HasEnough(points, count) ? Bezier(t, points, count) : Vec3();
}

// The derivative is the degree times the difference of the two curves that are one degree lower.
// For x values 0, 10, 0 and t = 0.25 that is (7.5 - 2.5) * 2 = 10. The length of `points` is not
// checked here.
Vec3 Derivative(float t, const Points& points, int count) {
  const int degree = count - 1;
  return (Bezier(t, points, degree, 1) - Bezier(t, points, degree, 0)) * static_cast<float>(degree);
}

}  // namespace

Vec3 GetLinearBezierPoint(float t, const Points& points) { return PointOrZero(t, points, 2); }
Vec3 GetQuadraticBezierPoint(float t, const Points& points) { return PointOrZero(t, points, 3); }
Vec3 GetCubicBezierPoint(float t, const Points& points) { return PointOrZero(t, points, 4); }
Vec3 GetQuadraticDirection(float t, const Points& points) { return Derivative(t, points, 3); }
Vec3 GetCubicDirection(float t, const Points& points) { return Derivative(t, points, 4); }

void SetLinearBezier(TransformRef transform, float t, bool setLookAt, const Points& points) {
  if (!HasEnough(points, 2, "Linear points")) return;
  // The move comes first, so that the turn below starts from the new place.
  transform->SetPosition(GetLinearBezierPoint(t, points));
  if (setLookAt) transform->LookAt(points[1]->Position());
}

void SetQuadraticBezier(TransformRef transform, float t, bool setLookAt, const Points& points) {
  if (!HasEnough(points, 3, "Quadratic points")) return;
  transform->SetPosition(GetQuadraticBezierPoint(t, points));
  if (setLookAt) SetQuadraticBezierDirection(transform, t, points);
}

void SetCubicBezier(TransformRef transform, float t, bool setLookAt, const Points& points) {
  if (!HasEnough(points, 4)) return;
  transform->SetPosition(GetCubicBezierPoint(t, points));
  if (setLookAt) SetCubicBezierDirection(transform, t, points);
}

void SetQuadraticBezierDirection(TransformRef transform, float t, const Points& points) {
  transform->LookAt(GetQuadraticDirection(t, points));
}

void SetCubicBezierDirection(TransformRef transform, float t, const Points& points) {
  transform->LookAt(GetCubicDirection(t, points));
}

BSpline CreateBSpline(const Points& points) {
  BSpline spline;
  if (points.empty()) return spline;

  // With the copies at both ends, n points make n + 4 positions and n + 2 knots. Three points give
  // 7 positions and the knots 0, 0.25, 0.5, 0.75, 1.
  spline.positions.assign(2, points.front()->Position());
  spline.times.push_back(0);
  for (const TransformRef& point : points) {
    spline.positions.push_back(point->Position());
    spline.times.push_back(spline.times.back() + 1 / static_cast<float>(points.size() + 1));
  }
  spline.positions.insert(spline.positions.end(), 2, points.back()->Position());
  spline.times.push_back(1);
  spline.count = detail::Size(spline.positions);
  return spline;
}

BSpline UpdateBSpline(BSpline* bSpline, const Points& points) {
  BSpline fresh = CreateBSpline(points);
  // The sizes agree only if both splines come from equally many points; otherwise the caller's
  // record keeps its old contents.
  if (bSpline && bSpline->count == fresh.count && bSpline->positions.size() == fresh.positions.size() &&
      bSpline->times.size() == fresh.times.size()) {
    *bSpline = fresh;
  }
  return fresh;
}

Vec3 GetBSplinePoint(const BSpline& bSpline, float t) {
  const auto point = [&](int index) { return detail::At(bSpline.positions, index); };
  const auto knot = [&](int index) { return detail::At(bSpline.times, index); };
  if (bSpline.count < 6) return {};
  if (t <= knot(0)) return point(0);
  // Index `count - 3` is both the last knot and the first of the three copies of the last point.
  if (t >= knot(bSpline.count - 3)) return point(bSpline.count - 3);

  // Here t lies below the last knot, so the search ends with k + 3 still inside the positions.
  int k = 0;
  while (t > knot(k + 1)) ++k;
  const float u = (t - knot(k)) / (knot(k + 1) - knot(k));
  const float u2 = u * u;
  const float u3 = u2 * u;
  // The uniform cubic weights add up to 6, hence the division. At u = 0 they are 1, 4, 1 and 0.
  return ((1 - u) * (1 - u) * (1 - u) * point(k) + (3 * u3 - 6 * u2 + 4) * point(k + 1) +
          (-3 * u3 + 3 * u2 + 3 * u + 1) * point(k + 2) + u3 * point(k + 3)) /
         6.f;
}

}  // namespace BroventGames::BezierCurveExt
