#pragma once

#include <vector>

#include "content/town/level_file.h"
#include "content/town/piece.h"
#include "content/town/theme.h"
#include "content/town/track.h"

namespace content::town {

/// No building may be higher: bombs and aircraft count on it.
inline constexpr float kHighestRoof = 18;

struct BuildingPlan {
  BuildingKind kind = BuildingKind::Cottage;
  engine::Vec3 position;
  engine::Quat rotation;
  std::vector<Piece> pieces;  ///< In the building's own space, as are the boxes.
  int root = 0;               ///< The piece on the ground that is furthest from the guns.
  engine::Bounds bounds;
  engine::Bounds footing;  ///< Around the pieces that stand on the ground.

  engine::Vec3 ToWorld(engine::Vec3 point) const { return position + rotation * point; }

  /// The distance on the ground from its footing; 0 within it.
  float Clearance(engine::Vec2 point) const;
};

/// A level as plain data: all that follows from its file, before any object is made.
struct TownPlan {
  explicit TownPlan(const LevelFile& file);

  const Theme& theme;
  Track track;
  std::vector<BuildingPlan> buildings;

  /// Where enemies may stand. The straight way between any two is clear too. Empty in a level without bosses.
  std::vector<engine::Vec2> freePoints;

  /// Of the highest roof.
  float Height() const;

  /// The open ground around a point, up to the nearest building or the track.
  float Clearance(engine::Vec2 point) const;
};

}  // namespace content::town
