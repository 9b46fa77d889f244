#pragma once

#include <cmath>
#include <optional>

#include "engine/math/vector.h"
#include "extension/ranges.h"

namespace BroventGames::MathExt {

inline float VectorToRad(engine::Vec2 v) { return std::atan2(v.y, v.x); }
inline float VectorToDeg(engine::Vec2 v) { return glm::degrees(VectorToRad(v)); }
inline engine::Vec2 RadToVector(float angle) { return {std::cos(angle), std::sin(angle)}; }
inline engine::Vec2 DegToVector(float angle) { return RadToVector(glm::radians(angle)); }

/// The length of the line through a range of points, and with `isLoop` back to the first. 0 for none.
template <class R>
float TotalDistance(R&& points, bool isLoop) {
  std::optional<engine::Vec3> first;
  engine::Vec3 previous;
  float total = 0;
  for (const engine::Vec3& point : detail::OrEmpty(points)) {
    if (first) {
      total += glm::distance(previous, point);
    } else {
      first = point;
    }
    previous = point;
  }
  return isLoop && first ? total + glm::distance(previous, *first) : total;
}

}  // namespace BroventGames::MathExt
