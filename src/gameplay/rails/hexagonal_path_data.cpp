/*
 * Times a way by its length and joins two ways into one.
 */
#include "gameplay/rails/hexagonal_path_data.h"

#include "gameplay/rails/path_utils.h"

void HexagonalPathData::SetPathTime(std::span<const engine::Vec3> pathPoints, float speed) {
  pathTime = GameUtils::GetTotalDistance(pathPoints, 0) / speed;
}

// The stretch from the end of a to the start of b adds no time.
HexagonalPathData operator+(HexagonalPathData a, const HexagonalPathData& b) {
  a.path.insert(a.path.end(), b.path.begin(), b.path.end());
  a.lastNodes = b.lastNodes;
  a.pathTime += b.pathTime;
  return a;
}
