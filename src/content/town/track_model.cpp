/*
 * Builds the meshes of the track and its tunnels by sweeping flat bands along the nodes. A band is
 * given by two points of the cross-section, as (distance outwards, height), and their order
 * decides which side of it is seen. Track::Beside turns these points into places in the world and
 * wraps the node index, so loops close and tunnels may cross the start. Sleepers and portals are
 * separate models, turned by the track's yaw and set on a node.
 */
#include "content/town/track_model.h"

namespace content::town {
namespace {

constexpr Color kSteel = Color::Hex(0xE4EAF2);
constexpr Color kSleeper = Color::Hex(0x7C4E30);
constexpr Color kGloom = Color::Hex(0x3A3142);
constexpr float kHalfGauge = 0.65f;
constexpr float kBedHeight = 0.1f;

void AddBand(Model& model, const Track& track, int node, Vec2 from, Vec2 to, Paint paint) {
  model.AddFace({track.Beside(node, from.x, from.y), track.Beside(node + 1, from.x, from.y),
                 track.Beside(node + 1, to.x, to.y), track.Beside(node, to.x, to.y)},
                paint);
}

/// Half of a tunnel's cross-section, from the ground to the crown: the bore, and the hill around it.
constexpr int kArchPoints = 4;
constexpr Vec2 kBore[kArchPoints] = {{1.7f, 0}, {1.7f, 2.3f}, {1.05f, 3.2f}, {0, 3.4f}};
constexpr Vec2 kHill[kArchPoints] = {{Track::kTunnelHalfWidth, 0}, {2.2f, 2.5f}, {1.3f, 3.6f}, {0, 3.9f}};

Model Portal(Color stone) {
  Model half;
  for (int i = 0; i + 1 < kArchPoints; ++i) {
    half += Prism({kBore[i], kBore[i + 1], kHill[i + 1] * 1.06f, kHill[i] * Vec2(1, 1.06f)}, 0.7f,
                  stone.Shaded(i % 2 ? 0.88f : 1));
  }
  // The keystone is deeper than the arch, 0.9 against 0.7, and covers the seam where the two
  // halves meet at the crown.
  return half.Paired() + Box({0.7f, 1, 0.9f}, stone.Shaded(1.12f)).At(0, 3.85f, 0);
}

}  // namespace

Model Verge(const Track& track, Vec2 from, Vec2 to, Paint paint) {
  Model model;
  // The last band runs from the last node to the first, as node + 1 wraps.
  for (int node = 0; node < track.NodeCount(); ++node) AddBand(model, track, node, from, to, paint);
  return model;
}

Model TrackModel(const Track& track, const Theme& theme) {
  constexpr float kEdge = Track::kBedHalfWidth;
  constexpr float kTop = Track::kRailHeight;
  Model model = Verge(track, {-kEdge, kBedHeight}, {kEdge, kBedHeight}, theme.ballast);
  // A rail is three bands: a dark slope up, a bright top and a dark slope down. The outer one, at
  // 0.65, spans 0.49 to 0.81 with its top from 0.57 to 0.73.
  for (const float rail : {-kHalfGauge, kHalfGauge}) {
    model += Verge(track, {rail - 0.16f, kBedHeight}, {rail - 0.08f, kTop}, kSteel.Shaded(0.5f));
    model += Verge(track, {rail - 0.08f, kTop}, {rail + 0.08f, kTop}, kSteel);
    model += Verge(track, {rail + 0.08f, kTop}, {rail + 0.16f, kBedHeight}, kSteel.Shaded(0.5f));
  }
  const Model sleeper = Tile({2.15f, 0.38f}, kSleeper);
  for (int node = 0; node < track.NodeCount(); ++node) {
    // Raised by 0.05 so that the sleeper doesn't lie in the plane of the ballast, yet stays below
    // the rails' top.
    model += sleeper.Turned(0, track.Yaw(node), 0).At(Lifted(track.Node(node), kBedHeight + 0.05f));
  }
  return model;
}

Model TunnelsModel(const Track& track, const Theme& theme) {
  const Vec2 mirror{-1, 1};
  const Color turf = theme.lawn;
  Model model;
  for (const Track::Tunnel& tunnel : track.Tunnels()) {
    // Stops before the exit, since a band reaches to the next node: 26 to 34 makes 8 bands.
    for (int node = tunnel.entrance; node < tunnel.exit; ++node) {
      for (int i = 0; i + 1 < kArchPoints; ++i) {
        // The lowest strip is rock and the rest turf. Adding node and strip gives a checkered
        // shade.
        const Color cover = (i == 0 ? theme.rock : turf).Shaded((node + i) % 2 ? 0.95f : 1);
        // Points run towards larger distances outwards on both sides of the hill, so it faces out.
        // The bore's run the other way, so it is seen from within.
        AddBand(model, track, node, kHill[i + 1], kHill[i], cover);
        AddBand(model, track, node, kHill[i] * mirror, kHill[i + 1] * mirror, cover);
        AddBand(model, track, node, kBore[i], kBore[i + 1], kGloom);
        AddBand(model, track, node, kBore[i + 1] * mirror, kBore[i] * mirror, kGloom);
      }
    }
    for (const int mouth : {tunnel.entrance, tunnel.exit}) {
      model += Portal(theme.rock).Turned(0, track.Yaw(mouth), 0).At(Lifted(track.Node(mouth)));
    }
  }
  return model;
}

}  // namespace content::town
