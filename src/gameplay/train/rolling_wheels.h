#pragma once

#include <vector>

#include "engine/scene/transform.h"

/// Turns a car's axles by as much as the car has moved.
class RollingWheels final : public engine::Component {
 public:
  struct Axle {
    engine::Ref<engine::Transform> pivot;  ///< Turns about its x axis.
    float radius = 1;
  };

  std::vector<Axle> axles;

 private:
  void OnLateFrame() override;

  engine::Vec3 lastPosition;
};
