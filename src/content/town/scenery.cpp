/*
 * Lays out the land around a town: ground, paths, roads or piers, ponds, fields and plants.
 * BuildScenery makes one Landscaper, whose Build runs the steps in order and gathers two models,
 * `flat` for what lies on the ground and `standing` for what rises from it. The steps share a
 * random generator and a list of claims. Paths, ponds and fields claim their ground before
 * anything is planted, and whatever is scattered asks IsFree first.
 */
#include "content/town/scenery.h"

#include <algorithm>

#include "content/town/plants.h"
#include "content/town/track_model.h"
#include "engine/core/random.h"

namespace content::town {
namespace {

constexpr Color kPaint = Color::Hex(0xFFFBEF);
constexpr Color kPlanks = Color::Hex(0xC98F58);
constexpr float kRoadWidth = 2.8f;
constexpr float kBeachWidth = 7.5f;
constexpr float kCountryWidth = 36;  ///< Of the planted ring around the loop.

/// Flat things lie on each other in this order.
enum Layer { kSea, kShallows, kGround, kPatch, kLawn, kBank, kWater, kRoad, kMarking };

// Water is at 0 and each layer is 0.02 from the next: the sea at -0.12, the lawn at -0.04,
// markings at 0.04. Things in one layer must not overlap in different colours, or they flicker.
float HeightOf(Layer layer) { return 0.02f * static_cast<float>(layer - kWater); }

// Heading 0 is +z and 90 is +x, the same way that a turn about y takes +z. A model built along +z
// can therefore be turned by the heading to lie along this direction. The second coordinate stands
// for z.
Vec2 Direction(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

/// A roundish patch; those of the same `phase` have the same outline.
Model Blob(Vec2 center, float radius, float phase, Color color, Layer layer, int corners = 14,
           float wobble = 0.09f) {
  const auto rim = [&](int corner) {
    const float degrees = 360.f * corner / corners;
    const float angle = glm::radians(degrees);
    // The angle is multiplied by whole numbers only, so that the rim at 360 degrees meets the rim
    // at 0. The swell is at most 1 + 1.7 * wobble, or 1.153 by default.
    const float swell = 1 + wobble * (std::sin(2 * angle + phase) + 0.7f * std::sin(5 * angle + 2 * phase));
    return Lifted(center + Direction(degrees) * radius * swell, HeightOf(layer));
  };
  Model model;
  for (int i = 0; i < corners; ++i)
    model.AddFace({Lifted(center, HeightOf(layer)), rim(i), rim(i + 1)}, color);
  return model;
}

/// Along z, about the origin.
Model Fence(float length) {
  // A length of 5 gives 3 gaps of 1.67 and 4 posts. The length must be at least 1.6, since it is
  // divided by the number of gaps.
  const int gaps = static_cast<int>(length / 1.6f);
  const Model post = Lathe({{0.17f, 0}, {0.17f, 0.8f}, {0, 0.95f}}, kPaint, 3);
  return post.At(0, 0, -length / 2).Repeated(gaps + 1, {0, 0, length / gaps}) +
         Box({0.1f, 0.18f, length}, kPaint).At(0, 0.55f, 0);
}

Model Boat(Color color) {
  // The second solid is a level disc that closes the hull at its rim, as the deck.
  const Model hull = Lathe({{0.6f, 0}, {1, 0.55f}}, color, 6) + Lathe({{1, 0.55f}, {0, 0.55f}}, kPlanks, 6);
  const Model sail = Prism({{-1.1f, 0.9f}, {0.35f, 3.4f}, {0.35f, 0.9f}}, 0.1f, kPaint) +
                     Prism({{0.5f, 0.7f}, {0.5f, 2.9f}, {1.4f, 0.7f}}, 0.1f, color);
  // Drawn with its length along x, then turned to lie along z.
  return (hull.Scaled({1.9f, 1, 0.8f}).Faceted() + sail).Turned(0, 90, 0);
}

class Landscaper {
 public:
  // Keeps references to the town, its theme and the entry, which must all outlive it.
  Landscaper(const TownPlan& town, const SceneryEntry& entry)
      : town(town), theme(town.theme), entry(entry), random(entry.seed), radius(town.track.Radius()) {}

  // Callable only on a temporary, since it moves the scenery out and leaves nothing to build on.
  // Plots and ponds claim ground without asking whether it is free, so they come before the steps
  // that ask. Roads make no claims; IsFree reads them from the entry.
  Scenery Build() && {
    theme.island ? LayIsland() : LayMainland();
    LayLawn();
    LayPlots();
    for (const float heading : entry.roads) theme.island ? LayPier(heading) : LayRoad(heading);
    for (const PondEntry& pond : entry.ponds) DigPond(pond);
    if (!theme.crops.empty()) SowFields();
    PlantCountry();
    PlantGardens();
    ScatterFlowers();
    scenery.flat += TrackModel(town.track, theme);
    scenery.standing += TunnelsModel(town.track, theme);
    return std::move(scenery);
  }

 private:
  struct Claim {
    Vec2 center;
    float radius;
  };

  template <class T>
  const T& AnyOf(const std::vector<T>& choices) {
    // `choices` must not be empty; callers check `theme.crops`, which may be.
    return choices[random.Range(0, static_cast<int>(choices.size()))];
  }

  /// In a ring about the origin; denser towards the inside.
  Vec2 AnyPoint(float inner, float outer) {
    // Drawn in a statement of its own, because C++ does not fix the order of two draws within one
    // expression, and the order decides the result.
    const Vec2 direction = Direction(random.Range(0.f, 360.f));
    return direction * random.Range(inner, outer);
  }

  // On an island this stops 2 short of the mean coast, as the shoreline swings in and out.
  float LandRadius() const { return radius + (theme.island ? kBeachWidth - 2 : kCountryWidth); }

  bool IsFree(Vec2 point, float room) const {
    const auto onClaim = [&](const Claim& claim) {
      return glm::distance(claim.center, point) < claim.radius + room;
    };
    const auto onRoad = [&](float heading) {
      const Vec2 along = Direction(heading);
      // Measures to the nearest point of a ray from the centre; the max keeps points behind the
      // centre from matching the road's other end. For heading 0 the point (2, 10) is 2 away, so
      // it is free with a room of 0.5 (1.4 + 0.5 = 1.9) but not with 1.
      return glm::distance(point, along * std::max(0.f, glm::dot(point, along))) < kRoadWidth / 2 + room;
    };
    return std::ranges::none_of(claims, onClaim) && town.Clearance(point) > room &&
           (town.track.Encloses(point) || std::ranges::none_of(entry.roads, onRoad));
  }

  void LayIsland() {
    constexpr int kWaves = 150;
    constexpr int kBoats = 14;
    const float coast = radius + kBeachWidth;
    // Shared by the coast and the shallows, so that their outlines run parallel.
    const float phase = random.Range(0.f, 6.f);
    const auto shore = [&](float beyond, Color color, Layer layer) {
      scenery.flat += Blob({}, coast + beyond, phase, color, layer, 56, 0.045f);
    };
    scenery.flat += Tile(Vec2(2 * kGroundReach), theme.water).At(0, HeightOf(kSea), 0);
    shore(3, Mix(theme.water, kPaint, 0.4f), kShallows);
    shore(0, theme.ground, kGround);
    for (int i = 0; i < kWaves; ++i) {
      const Model wave = Tile({random.Range(1.f, 2.6f), 0.22f}, Mix(theme.water, kPaint, 0.55f));
      scenery.flat += wave.At(Lifted(AnyPoint(coast + 5, coast + 30), HeightOf(kShallows)));
    }
    for (int i = 0; i < kBoats; ++i) {
      const Vec2 point = Direction(360.f * i / kBoats) * (coast + random.Range(4.5f, 9.f));
      // Nothing is claimed yet at this step. The test keeps boats away from the piers, which reach
      // 5 beyond the mean coast, where boats start at 4.5.
      if (!IsFree(point, 2)) continue;
      const Model boat = Boat(Themes().palettes.at(AnyOf(theme.palettes)).roof);
      scenery.standing += boat.Turned(0, random.Range(40.f, 140.f), 0).At(Lifted(point));
    }
  }

  void LayMainland() {
    constexpr int kPatches = 36;
    scenery.flat += Tile(Vec2(2 * kGroundReach), theme.ground).At(0, HeightOf(kGround), 0);
    for (int i = 0; i < kPatches; ++i) {
      const Vec2 point = AnyPoint(radius + 5, LandRadius() + 10);
      // The point's own x serves as the phase, which gives the patches different outlines.
      scenery.flat += Blob(point, random.Range(2.f, 4.5f), point.x, theme.ground.Shaded(1.045f), kPatch, 12);
    }
  }

  void LayLawn() {
    // Every shape of loop can be seen whole from its centre.
    const Track& track = town.track;
    for (int node = 0; node < track.NodeCount(); ++node) {
      const float height = HeightOf(kLawn);
      // A fan of triangles from the centre. The last one asks for Node(NodeCount()), which has to
      // be the first node again for the lawn to close.
      scenery.flat.AddFace(
          {{0, height, 0}, Lifted(track.Node(node + 1), height), Lifted(track.Node(node), height)},
          theme.lawn);
    }
  }

  /// Paving under each building, and a path from there to a square in the middle.
  void LayPlots() {
    constexpr float kMargin = 0.9f;
    // Without wobble this is a regular polygon of 16 corners.
    scenery.flat += Blob({}, 2.4f, 0, theme.road, kRoad, 16, 0);
    claims.push_back({{}, 2.4f});
    for (const BuildingPlan& building : town.buildings) {
      // The margin is for both sides together, 0.45 on each.
      const Vec2 size = Flat(building.footing.Size()) + kMargin;
      const Vec2 middle = Flat(building.ToWorld(building.footing.Center()));
      scenery.flat += Tile(size, theme.road.Shaded(0.94f))
                          .Turned(0, engine::EulerAngles(building.rotation).y, 0)
                          .At(Lifted(middle, HeightOf(kMarking)));
      // The reverse of Direction. A building at (3, 4) gets a path 5 long, turned by 36.9 degrees
      // and centred on (1.5, 2). The path ends under the paving, which is one layer higher.
      const float yaw = glm::degrees(std::atan2(middle.x, middle.y));
      scenery.flat += Tile({1.4f, glm::length(middle)}, theme.road)
                          .Turned(0, yaw, 0)
                          .At(Lifted(middle / 2.f, HeightOf(kRoad)));
      // Three circles stand for the path, so the claims grow further apart as it gets longer.
      for (const float share : {0.3f, 0.5f, 0.7f}) claims.push_back({middle * share, 0.7f});
    }
  }

  /// How far from the centre the track is, in that direction.
  float WayToTrack(float heading) const {
    // Goes outwards in steps of 0.5 and answers the first point outside, so it can be up to 0.5
    // too far: a track at 12.3 gives 12.5. If the loop does not enclose the centre, the answer is
    // 0.
    float way = 0;
    while (town.track.Encloses(Direction(heading) * way)) way += 0.5f;
    return way;
  }

  /// What an island has in place of a road.
  void LayPier(float heading) {
    constexpr float kPitch = 0.9f;
    const float start = WayToTrack(heading) + 2;
    // Planks as far as 5 beyond the mean coast, rounded down. With a radius of 20 and a start of
    // 23 there is room for 9.5 / 0.9, so 10 planks.
    const int planks = static_cast<int>((radius + kBeachWidth + 5 - start) / kPitch);
    const Model deck =
        Box({kRoadWidth - 0.4f, 0.25f, kPitch - 0.1f}, kPlanks).Repeated(planks, {0, 0, kPitch});
    const Model post = Cylinder(0.22f, 1.4f, kPlanks.Shaded(0.75f), 5).At(kRoadWidth / 2 - 0.2f, 0, 0);
    // Counted back from the outermost plank, so that the sea end has posts whatever the number of
    // planks. Ten planks get pairs at planks 9 and 5, counting from 0.
    const Model posts =
        post.Paired().Repeated(planks / 4, {0, 0, -4 * kPitch}).At(0, 0, (planks - 1) * kPitch);
    scenery.standing += (deck + posts).At(0, 0.15f, start).Turned(0, heading, 0);
  }

  void LayRoad(float heading) {
    constexpr int kDashes = 24;
    const float start = WayToTrack(heading);
    // Reaches from the track to the edge of the ground. Everything here is built along +z and
    // turned to the heading last.
    const Model surface = Tile({kRoadWidth, kGroundReach - start}, theme.road)
                              .At(0, HeightOf(kRoad), (start + kGroundReach) / 2);
    const Model dash = Tile({0.2f, 1.2f}, Mix(theme.road, kPaint, 0.7f)).At(0, HeightOf(kMarking), start + 3);
    scenery.flat += (surface + dash.Repeated(kDashes, {0, 0, 2.6f})).Turned(0, heading, 0);
    // Paired after it is moved aside, which gives a fence on each side of the road.
    scenery.standing += Fence(5).At(kRoadWidth / 2 + 0.2f, 0, start + 6).Paired().Turned(0, heading, 0);
  }

  void DigPond(const PondEntry& pond) {
    const float phase = random.Range(0.f, 6.f);
    // One phase for all three keeps the outlines nested. The deep water borrows the road's layer
    // to lie above the shallow.
    scenery.flat += Blob(pond.at, pond.radius + 0.5f, phase, theme.road, kBank, 22) +
                    Blob(pond.at, pond.radius, phase, Mix(theme.water, kPaint, 0.25f), kWater, 22) +
                    Blob(pond.at, pond.radius * 0.7f, phase, theme.water, kRoad, 22);
    // The water swells to 1.153 times its radius, and the added 0.3 covers what 1.15 leaves out.
    claims.push_back({pond.at, pond.radius * 1.15f + 0.3f});
  }

  void SowFields() {
    constexpr float kSide = 6.4f;
    // A little less than half the diagonal, 4.53, so that a field may be turned any way in its
    // circle.
    constexpr float kRoom = kSide * 0.68f;
    constexpr int kRows = 5;
    constexpr int kAttempts = 16;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      const Vec2 point = AnyPoint(radius + 5, radius + 20);
      if (!IsFree(point, kRoom)) continue;
      const Color crop = AnyOf(theme.crops);
      const float yaw = random.Range(0.f, 360.f);
      const float pitch = kSide / kRows;
      // The first of five rows, at x = -2.56. With a pitch of 1.28 the last is at 2.56, which
      // centres them on the field.
      const Model row = Gable({pitch * 0.7f, 0.35f, kSide - 0.6f}, crop).At((pitch - kSide) / 2, 0.17f, 0);
      const Model field =
          Tile(Vec2(kSide), Mix(crop, theme.ballast, 0.5f).Shaded(0.75f)).At(0, HeightOf(kBank), 0) +
          row.Repeated(kRows, {pitch, 0, 0});
      scenery.flat += field.Turned(0, yaw, 0).At(Lifted(point));
      // Along one edge of the field, so it needs the same yaw and is moved aside before the turn.
      scenery.standing += Fence(kSide).At(kSide / 2 + 0.2f, 0, 0).Turned(0, yaw, 0).At(Lifted(point));
      claims.push_back({point, kRoom});
    }
  }

  // Does not test the ground; callers ask IsFree first. The scale is also the radius of the claim,
  // so plants of 1 and 1.2 from PlantCountry stand at least 2.2 apart.
  void Grow(Plant plant, Vec2 point, float scale) {
    const Model model = PlantModel(plant, AnyOf(theme.foliage), theme.rock);
    scenery.standing += model.Scaled(scale).Turned(0, random.Range(0.f, 360.f), 0).At(Lifted(point));
    claims.push_back({point, scale});
  }

  /// Groves outside the loop, far enough from it not to hide the train.
  void PlantCountry() {
    constexpr float kTrackRoom = 2.6f;
    constexpr int kGroves = 105;
    for (int grove = 0; grove < kGroves; ++grove) {
      // Every third grove stays within 9 of the loop's radius, which thickens the planting near
      // the track. The ring starts 2 inside the radius because the loop need not be round; points
      // that it encloses are dropped below.
      const Vec2 middle = AnyPoint(radius - 2, grove % 3 ? LandRadius() : std::min(LandRadius(), radius + 9));
      const Plant plant = AnyOf(theme.plants);
      for (int i = 0; i < 3; ++i) {
        const Vec2 point = middle + AnyPoint(1, 3);
        const float scale = random.Range(0.75f, 1.2f);
        if (glm::length(point) > LandRadius() || town.track.Encloses(point)) continue;
        // Tested for each plant, since the middle of a grove may itself be on a road or in a pond.
        // A grove can therefore have fewer than three plants.
        if (town.track.Clearance(point) > kTrackRoom && IsFree(point, scale)) Grow(plant, point, scale);
      }
    }
  }

  /// Small plants between the buildings, out of the enemies' way.
  void PlantGardens() {
    constexpr int kAttempts = 45;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      const Vec2 point = AnyPoint(3, radius);
      const auto near = [&](Vec2 other) { return glm::distance(point, other) < 2.2f; };
      // Asks for a room of 1 although the plants are at most 0.7 in scale, and stays 2.2 from each
      // free point. Attempts that fail are not repeated, so 45 is the most there can be.
      if (!town.track.Encloses(point) || !IsFree(point, 1) || std::ranges::any_of(town.freePoints, near))
        continue;
      const Plant plant = AnyOf(theme.plants);
      Grow(plant, point, random.Range(0.5f, 0.7f));
    }
  }

  void ScatterFlowers() {
    constexpr int kAttempts = 110;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      const Vec2 point = AnyPoint(3, std::min(LandRadius(), radius + 20));
      if (!IsFree(point, 0.6f)) continue;
      const Color color = theme.crops.empty() ? theme.rock : AnyOf(theme.crops);
      const Model petal = Tile(Vec2(0.26f), attempt % 2 ? color : kPaint).At(0.36f, HeightOf(kBank), 0);
      // Three petals look the same after a turn of 120 degrees, so a smaller turn covers every
      // direction. Flowers make no claim and may touch each other.
      scenery.flat += petal.Around(3).Turned(0, random.Range(0.f, 120.f), 0).At(Lifted(point));
    }
  }

  const TownPlan& town;
  const Theme& theme;
  const SceneryEntry& entry;
  // All steps draw from this one in turn, so one more draw in an early step changes everything
  // placed after it.
  engine::RandomGenerator random;
  float radius;
  std::vector<Claim> claims;  ///< Ground that is taken.
  Scenery scenery;
};

}  // namespace

Scenery BuildScenery(const TownPlan& town, const SceneryEntry& entry) {
  return Landscaper(town, entry).Build();
}

}  // namespace content::town
