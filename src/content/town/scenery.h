#pragma once

#include "content/kit/model.h"
#include "content/town/town_plan.h"

namespace content::town {

/// All of a level that is never shot at, in world space.
struct Scenery {
  Model flat;      ///< Ground, water, roads and track, which cast no shadows.
  Model standing;  ///< Tunnels, plants, rocks and fences.
};

/// How far the ground reaches from the loop's centre.
inline constexpr float kGroundReach = 400;

Scenery BuildScenery(const TownPlan& town, const SceneryEntry& entry);

}  // namespace content::town
