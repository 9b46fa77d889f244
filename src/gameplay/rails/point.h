#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/transform.h"

ENGINE_ENUM(PointType, (Spawn, 0), (Path, 1));

/// A spot on or around the track to which an enemy can go. The rail above it hands it out.
class Point final : public engine::Component {
 public:
  std::vector<PointType> pointTypes;

  /// Its place in the world, at the height of `refPosition`.
  engine::Vec3 GetPosition(engine::Vec3 refPosition) const {
    const engine::Vec3 position = Transform().Position();
    return {position.x, refPosition.y, position.z};
  }
};
