/*
 * Turns a level file into plain data: the track, the buildings with their pieces, and the points
 * where enemies may stand. The constructor plans the buildings in file order, each against the
 * finished track, and looks for free points last, because that search measures the clearance to
 * both. Pieces and boxes stay in a building's own space, while clearances are asked for in world
 * space on the ground plane.
 */
#include "content/town/town_plan.h"

#include <algorithm>

#include "content/town/blueprints.h"
#include "content/town/joints.h"

namespace content::town {
namespace {

using engine::Vec2;

/// By how much a piece may be lighter or darker than its neighbours.
constexpr float kWeathering = 0.045f;

constexpr float kEnemyRadius = 1.1f;
constexpr float kPointSpacing = 1.8f;
constexpr std::size_t kMostPoints = 16;

BuildingPlan PlanBuilding(const BuildingEntry& entry, const Palette& palette, float mortar,
                          const Track& track, engine::RandomGenerator random) {
  BuildingPlan plan;
  plan.kind = entry.kind;
  plan.position = Lifted(entry.at);
  plan.rotation = engine::Euler({0, entry.turn, 0});
  blueprint::Lay(entry.kind, Mason(plan.pieces, palette), entry.size);
  Join(plan.pieces, mortar, random);
  FindCoveredFaces(plan.pieces);

  // Ties go to the earlier piece. If no piece on the ground has a clearance above -1, root keeps
  // its default of 0.
  float deepest = -1;
  for (Piece& piece : plan.pieces) {
    // Asked before the scaling below, while the piece still has the measures in which it was laid.
    const bool onGround = IsOnGround(piece);
    piece.position *= entry.block;
    piece.size *= entry.block;
    piece.color = piece.color.Shaded(1 + random.Range(-kWeathering, kWeathering));
    plan.bounds.Enclose(piece.Bounds());
    if (!onGround) continue;
    plan.footing.Enclose(piece.Bounds());
    if (const float depth = track.Clearance(Flat(plan.ToWorld(piece.position))); depth > deepest) {
      deepest = depth;
      // Kept as an index, which stays right when the plan is moved or copied; a pointer into
      // pieces might not.
      plan.root = static_cast<int>(&piece - plan.pieces.data());
    }
  }
  return plan;
}

// Tests points less than kEnemyRadius apart, without the two ends, which the caller has checked. A
// way of 3.6 gives 3 + 1 = 4 steps, so three points 0.9 apart. Half the radius is enough clearance
// on the way.
bool IsWalkable(const TownPlan& town, Vec2 from, Vec2 to) {
  const int steps = static_cast<int>(glm::distance(from, to) / kEnemyRadius) + 1;
  for (int step = 1; step < steps; ++step) {
    if (town.Clearance(glm::mix(from, to, static_cast<float>(step) / steps)) < kEnemyRadius / 2) return false;
  }
  return true;
}

/// Grows a yard from the most open ground inside the loop, preferring the front, where no roof hides it.
std::vector<Vec2> FindFreePoints(const TownPlan& town) {
  constexpr float kFrontBias = 0.15f;
  const int reach = static_cast<int>(town.track.Radius() / kPointSpacing);
  std::vector<Vec2> open;
  for (int x = -reach; x <= reach; ++x) {
    for (int z = -reach; z <= reach; ++z) {
      const Vec2 point = Vec2(x, z) * kPointSpacing;
      if (town.track.Encloses(point) && town.Clearance(point) >= kEnemyRadius) open.push_back(point);
    }
  }
  // The search for a maximum below needs at least one point.
  if (open.empty()) return {};

  // The front is at negative y, so 10 units further forward count as much as 1.5 of extra
  // clearance.
  const Vec2 middle =
      std::ranges::max(open, {}, [&](Vec2 point) { return town.Clearance(point) - kFrontBias * point.y; });
  // Stable, so points equally far from the middle keep their grid order and the yard comes out the
  // same on each run.
  std::ranges::stable_sort(open, {}, [&](Vec2 point) { return glm::distance(point, middle); });
  std::vector<Vec2> yard;
  for (const Vec2& point : open) {
    // Testing against the whole yard is what keeps the way between any two points clear. The
    // middle comes first and passes, as the yard is still empty.
    if (std::ranges::all_of(yard, [&](Vec2 other) { return IsWalkable(town, point, other); }))
      yard.push_back(point);
    if (yard.size() == kMostPoints) break;
  }
  return yard;
}

}  // namespace

float BuildingPlan::Clearance(Vec2 point) const {
  // The conjugate of a unit rotation undoes it, which brings the point into the space of the
  // footing. With a footing from -2 to 2 both ways, a local (5, 1) is clamped to (2, 1), 3 away.
  const Vec2 local = Flat(glm::conjugate(rotation) * (Lifted(point) - position));
  return glm::distance(local, glm::clamp(local, Flat(footing.min), Flat(footing.max)));
}

TownPlan::TownPlan(const LevelFile& file) : theme(Themes().themes.at(file.theme)), track(file.rail) {
  for (const BuildingEntry& entry : file.buildings) {
    const std::size_t index = buildings.size();
    // The index counts buildings with a palette of their own too. With three palettes, the fourth
    // building takes the first one again if it names none.
    const std::string& palette =
        entry.palette.empty() ? theme.palettes[index % theme.palettes.size()] : entry.palette;
    buildings.push_back(PlanBuilding(entry, Themes().palettes.at(palette), file.mortar, track,
                                     engine::RandomGenerator(index)));
  }
  if (!file.bosses.empty()) freePoints = FindFreePoints(*this);
}

float TownPlan::Height() const {
  float height = 0;
  // Buildings stand at height 0 and turn about y only, so the local top is also the height in the
  // world.
  for (const BuildingPlan& building : buildings) height = std::max(height, building.bounds.max.y);
  return height;
}

float TownPlan::Clearance(Vec2 point) const {
  float clearance = track.Clearance(point);
  for (const BuildingPlan& building : buildings) clearance = std::min(clearance, building.Clearance(point));
  return clearance;
}

}  // namespace content::town
