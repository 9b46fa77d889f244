#pragma once

#include "content/kit/model.h"

/// A car's origin is on the rails' tops, and +z is ahead.
namespace content::train_models {

inline constexpr int kWagonLevels = 7;

Model LocomotiveBody();
inline constexpr Vec3 kChimneyTop{0, 2.75f, 0.95f};

/// Two spoked wheels on an axle along x through the origin.
Model WheelSet(float radius);

/// Frame, wheels and couplers: the same at every level.
Model WagonChassis();

/// Each level has its own colour, and adds to the trim of the level before.
Model WagonBody(int level);

}  // namespace content::train_models
