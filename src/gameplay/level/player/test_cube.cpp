/*
 * Builds a closed path from the points' present positions and loops along it; points moved later
 * count from the next call.
 */
#include "gameplay/level/player/test_cube.h"

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace tween = engine::tween;

namespace {

constexpr float kLapSeconds = 3;
constexpr tween::PathOptions kPath{.resolution = 30, .lookAhead = 0.01f};

}  // namespace

void test_cube::Move() {
  // Comes before the check for points, so that a call without any still ends the running lap.
  tween::Kill(HashCode());
  if (points.empty()) return;

  std::vector<engine::Vec3> path;
  for (const auto& point : points) path.push_back(point->Position());
  // Three points A, B, C become A, B, C, A, so each lap ends where the next begins.
  path.push_back(path.front());

  Transform().SetPosition(path.front());
  tween::Path(Transform(), std::move(path), kLapSeconds, kPath)
      .Ease(engine::Ease::Linear)
      .Loops(engine::kEndless)
      .Id(HashCode());
}
