#pragma once

#include <vector>

#include "engine/scene/transform.h"

/// Planes that cross the level once, straight away from the camera, and bomb it. Then it destroys its object.
class AirStrike final : public engine::Component {
 public:
  engine::Ref<engine::Transform> planeGroup;
  std::vector<engine::Ref<engine::Transform>> planeModels;  ///< Each releases one bomb at every drop.
  float speed = 1;                                          ///< Units per second.
  float dropRocketRate = 1;                                 ///< Seconds between two drops.
  float rocketRadius = 5;

  /// Drops bombs at its rate for the whole flight.
  engine::Routine StartAirStrike();

 private:
  void OnStart() override;

  void FlyAway(engine::Vec3 heading);
};
