#pragma once

#include <span>

#include "engine/math/vector.h"

namespace GameUtils {

/// Whole passes by which every train tween starts ahead.
inline constexpr int PATH_LOOP_MULTIPLIER = 1000;

/// `initialDist` plus the way from the first point to the last, without the way back.
inline float GetTotalDistance(std::span<const engine::Vec3> path, float initialDist) {
  for (std::size_t i = 1; i < path.size(); ++i) initialDist += glm::distance(path[i - 1], path[i]);
  return initialDist;
}

/// `direction` turned about the vertical by `angle` degrees, times `radius`.
inline engine::Vec3 GetRotatedPosition(float angle, float radius, engine::Vec3 direction) {
  return engine::AngleAxis(angle, engine::kUp) * direction * radius;
}

}  // namespace GameUtils
