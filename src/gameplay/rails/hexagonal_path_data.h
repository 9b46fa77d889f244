#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"

class PathNode;

/// A way along a rail. All cars of a train share one.
struct HexagonalPathData {
  std::vector<engine::Vec3> path;                  ///< The corners, in travel order.
  std::array<engine::Ref<PathNode>, 2> lastNodes;  ///< Of the walk that built it, the older one first.
  float pathTime = 0;                              ///< Seconds of one pass at the plain speed.

  explicit HexagonalPathData(int nodeCount = 0) : path(static_cast<std::size_t>(nodeCount)) {}

  /// `speed` is in units per second.
  void SetPathTime(float speed) { SetPathTime(path, speed); }
  void SetPathTime(std::span<const engine::Vec3> pathPoints, float speed);

  /// Puts a point in front of the others.
  void ResizePath(engine::Vec3 pos) { path.insert(path.begin(), pos); }
};

/// One way after the other.
HexagonalPathData operator+(HexagonalPathData a, const HexagonalPathData& b);
