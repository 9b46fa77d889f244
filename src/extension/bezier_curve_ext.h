#pragma once

#include <vector>

#include "engine/scene/transform.h"

namespace BroventGames {

/// A clamped uniform cubic B-spline.
struct BSpline {
  std::vector<engine::Vec3> positions;  ///< The control points, the first and the last three times each.
  std::vector<float> times;             ///< The knots.
  int count = 0;                        ///< The number of control points.
};

/// Curves over the positions of transforms. `t` is not clamped. With too few points the "Point" functions
/// give zero and the functions that move a transform do nothing; the "Direction" ones throw `RangeError`.
namespace BezierCurveExt {

using TransformRef = engine::Ref<engine::Transform>;
using Points = std::vector<TransformRef>;

engine::Vec3 GetLinearBezierPoint(float t, const Points& points);
engine::Vec3 GetQuadraticBezierPoint(float t, const Points& points);
engine::Vec3 GetCubicBezierPoint(float t, const Points& points);

engine::Vec3 GetQuadraticDirection(float t, const Points& points);
engine::Vec3 GetCubicDirection(float t, const Points& points);

/// With `setLookAt` it faces the second point.
void SetLinearBezier(TransformRef transform, float t, bool setLookAt, const Points& points);

// These face the direction vector taken as a point of the world, not the way along the curve.
void SetQuadraticBezier(TransformRef transform, float t, bool setLookAt, const Points& points);
void SetCubicBezier(TransformRef transform, float t, bool setLookAt, const Points& points);
void SetQuadraticBezierDirection(TransformRef transform, float t, const Points& points);
void SetCubicBezierDirection(TransformRef transform, float t, const Points& points);

BSpline CreateBSpline(const Points& points);

/// Refills the record when it is there and has the right size. Either way it gives the new spline.
BSpline UpdateBSpline(BSpline* bSpline, const Points& points);

/// From the first point at 0 to the last at 1; zero for a spline of fewer than two points.
engine::Vec3 GetBSplinePoint(const BSpline& bSpline, float t);

}  // namespace BezierCurveExt
}  // namespace BroventGames
