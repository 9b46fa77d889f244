#pragma once

#include <vector>

#include "content/town/level_file.h"

namespace content::town {

/// A point of the ground plane, (x, z), at a height.
inline engine::Vec3 Lifted(engine::Vec2 point, float height = 0) { return {point.x, height, point.y}; }
inline engine::Vec2 Flat(engine::Vec3 point) { return {point.x, point.z}; }

/// The middle line of a rail loop about the origin, as evenly spaced nodes. It starts at the front, -z, and
/// runs towards +x.
class Track {
 public:
  static constexpr float kRailHeight = 0.25f;
  static constexpr float kBedHalfWidth = 1.35f;
  static constexpr float kTunnelHalfWidth = 2.6f;

  /// From one node to a later one.
  struct Tunnel {
    int entrance;
    int exit;
  };

  explicit Track(const RailEntry& rail);

  int NodeCount() const { return static_cast<int>(nodes.size()); }
  const std::vector<Tunnel>& Tunnels() const { return tunnels; }

  // A node's index may run past either end.
  engine::Vec2 Node(int index) const;
  engine::Vec2 Heading(int index) const { return glm::normalize(Node(index + 1) - Node(index - 1)); }

  /// The direction of travel as a turn about y.
  float Yaw(int index) const;

  /// A point beside a node: outside the loop for a positive `outwards`.
  engine::Vec3 Beside(int index, float outwards, float height) const;

  /// How far the furthest node is from the origin.
  float Radius() const;

  /// The open ground between a point and the ballast or a tunnel's side; negative on them.
  float Clearance(engine::Vec2 point) const;

  bool Encloses(engine::Vec2 point) const;

 private:
  std::vector<engine::Vec2> nodes;
  std::vector<Tunnel> tunnels;
};

}  // namespace content::town
