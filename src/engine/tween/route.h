#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace engine::detail {

/// A line through points, measured so that it can be travelled at constant speed.
class Route {
 public:
  /// There must be at least one point.
  Route(std::vector<Vec3> points, tween::PathType type, int resolution);

  /// The point at that fraction of the length, which is clamped to [0, 1].
  Vec3 At(double fraction) const;

  bool IsClosed() const { return points.size() > 2 && points.front() == points.back(); }

  /// The corners of a straight route, or `subdivisions` pieces of each curved segment.
  std::vector<Vec3> Outline(int subdivisions) const;

 private:
  /// Whole numbers are the given points.
  Vec3 AtParameter(double parameter) const;

  std::vector<Vec3> points;
  bool curved;
  int piecesPerSegment;
  std::vector<double> distances;  ///< From the start to each point of `Outline(piecesPerSegment)`.
};

}  // namespace engine::detail
