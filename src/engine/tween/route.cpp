/*
 * Turns a fraction of a line's length into a point on it. The constructor samples the line through
 * Outline and sums the lengths of the pieces; At searches those sums for the piece it needs and
 * passes a parameter to AtParameter, which does the interpolation. A curve's speed is therefore
 * even only to within one measured piece.
 */
#include "engine/tween/route.h"

#include <algorithm>
#include <utility>

namespace engine::detail {

Route::Route(std::vector<Vec3> through, tween::PathType type, int resolution)
    : points(std::move(through)),
      curved(type == tween::PathType::CatmullRom),
      piecesPerSegment(curved ? std::max(1, resolution) : 1) {
  // Of neighbours that coincide one is kept, as a straight piece without length would make At
  // divide by zero. Equal points further apart stay, so a closed route still ends on its first
  // point.
  const auto repeats =
      std::ranges::unique(points, [](Vec3 a, Vec3 b) { return Normalized(a - b) == Vec3(); });
  points.erase(repeats.begin(), repeats.end());

  double distance = 0;
  Vec3 previous = points.front();
  for (const Vec3& point : Outline(piecesPerSegment)) {
    distance += glm::distance(std::exchange(previous, point), point);
    distances.push_back(distance);
  }
}

Vec3 Route::At(double fraction) const {
  const double distance = std::max(0.0, fraction) * distances.back();
  // The first sum is 0 and the distance is not negative, so next is never the first entry and
  // next[-1] exists.
  const auto next = std::ranges::upper_bound(distances, distance);
  if (next == distances.end()) return points.back();
  // With sums 0, 2 and 6 on a straight route, fraction 0.5 is distance 3: a quarter into the
  // second piece, so parameter 1.25.
  const double within = (distance - next[-1]) / (*next - next[-1]);
  return AtParameter((static_cast<double>(next - distances.begin() - 1) + within) / piecesPerSegment);
}

std::vector<Vec3> Route::Outline(int subdivisions) const {
  if (!curved) return points;
  subdivisions = std::max(1, subdivisions);
  std::vector<Vec3> outline;
  const int pieces = (static_cast<int>(points.size()) - 1) * subdivisions;
  for (int i = 0; i <= pieces; ++i) outline.push_back(AtParameter(static_cast<double>(i) / subdivisions));
  return outline;
}

Vec3 Route::AtParameter(double parameter) const {
  const auto segment = static_cast<std::size_t>(parameter);
  const std::size_t last = points.size() - 1;
  // This also covers a route of a single point, which has no segments.
  if (segment >= last) return points.back();

  const auto t = static_cast<float>(parameter - static_cast<double>(segment));
  const Vec3 from = points[segment];
  const Vec3 to = points[segment + 1];
  if (!curved) return glm::mix(from, to, t);

  // An open end has no neighbour, and gets its segment's straight continuation as one.
  const Vec3 before = segment > 0 ? points[segment - 1] : IsClosed() ? points[last - 1] : 2.f * from - to;
  // The last point of a closed route repeats points[0], so the neighbour beyond it is points[1].
  const Vec3 after = segment + 1 < last ? points[segment + 2] : IsClosed() ? points[1] : 2.f * to - from;
  // Half the step between a point's neighbours is its tangent. Both segments that meet there use
  // the same one, so the curve has no corner.
  const Vec3 leaving = (to - before) / 2.f;
  const Vec3 arriving = (after - from) / 2.f;
  const float s = 1 - t;
  return glm::mix(from, to, t * t * (3 - 2 * t)) + (leaving * s - arriving * t) * (s * t);
}

}  // namespace engine::detail
