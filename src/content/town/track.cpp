/*
 * Builds a rail loop from a shape and a size, and answers questions about places on it and around
 * it. The shape's half outline is scaled, mirrored and rounded into a fine line, which is then cut
 * into nodes about kNodeSpacing apart. Tunnels are ranges of node indices and may run past the
 * ends of the list, so they are to be read through Node, which wraps. Clearance and Encloses work
 * on the nodes, not on the shape.
 */
#include "content/town/track.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content::town {
namespace {

using engine::Vec2;

constexpr float kNodeSpacing = 0.8f;
constexpr int kTunnelNodes = 8;

/// A shape's corners on the +x side, from the front to the back, within [-1, 1]; the other side mirrors them.
struct Outline {
  std::vector<Vec2> corners;
  float bend;  ///< How far before a corner the track starts to turn, at most.
};

Outline OutlineOf(RailShape shape) {
  using enum RailShape;
  switch (shape) {
    case Oval:
      return {{{0.414f, -1}, {1, -0.414f}, {1, 0.414f}, {0.414f, 1}}, 20};
    case Square:
      return {{{1, -1}, {1, 1}}, 7.5f};
    case Triangle:
      return {{{0.7f, -1}, {1, -0.55f}, {0.22f, 1}}, 5};
    case Hexagon:
      return {{{0.52f, -1}, {1, 0}, {0.52f, 1}}, 3.5f};
    case Diamond:
      return {{{0.2f, -1}, {1, -0.2f}, {1, 0.2f}, {0.2f, 1}}, 4};
    case Peanut:
      return {{{0.5f, -1}, {1, -0.75f}, {1, -0.3f}, {0.66f, 0}, {1, 0.3f}, {1, 0.75f}, {0.5f, 1}}, 20};
    case Clover:
      return {{{0.36f, -1}, {0.55f, -0.55f}, {1, -0.36f}, {1, 0.36f}, {0.55f, 0.55f}, {0.36f, 1}}, 20};
    case Heart:
      return {{{0.18f, -1}, {1, -0.05f}, {1, 0.7f}, {0.45f, 1}, {0.1f, 0.72f}}, 6};
    case Horseshoe:
      return {{{1, -1}, {1, 0.414f}, {0.414f, 1}}, 7};
    case Pentagon:
      return {{{0.64f, -1}, {1, 0.22f}, {0.16f, 1}}, 4.5f};
  }
  return {};
}

/// A fine closed line through the rounded corners, which starts in the middle of the front.
std::vector<Vec2> Rounded(const Outline& outline, Vec2 size) {
  constexpr int kStepsPerBend = 12;
  std::vector<Vec2> corners;
  for (const Vec2& corner : outline.corners) corners.push_back(corner * size / 2.f);
  // Walks backwards so that the mirrored corners continue the ring from the back to the front. A
  // square becomes (1, -1), (1, 1), (-1, 1), (-1, -1), times half the size.
  for (std::size_t i = corners.size(); i-- > 0;) corners.push_back(corners[i] * Vec2(-1, 1));

  std::vector<Vec2> line{{0, corners[0].y}};
  const std::size_t count = corners.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 corner = corners[i];
    const auto towards = [&](Vec2 other) {
      // Capped at half the edge so that the bends at its two ends can't overlap. With a bend of
      // 7.5, an edge of 30 gives 0.25; one of 10 gives 0.5, and the bends meet in its middle.
      return glm::mix(corner, other, std::min(0.5f, outline.bend / glm::distance(corner, other)));
    };
    const Vec2 from = towards(corners[(i + count - 1) % count]);
    const Vec2 to = towards(corners[(i + 1) % count]);
    for (int step = 0; step <= kStepsPerBend; ++step) {
      const float t = static_cast<float>(step) / kStepsPerBend;
      // A quadratic Bezier curve: it leaves and arrives along the edges and is pulled towards the
      // corner without reaching it.
      line.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
    }
  }
  // Closes the line, so that the last stretch is measured and gets nodes too.
  line.push_back(line.front());
  return line;
}

std::vector<Vec2> EvenlySpaced(const std::vector<Vec2>& line) {
  std::vector<float> way{0};
  for (std::size_t i = 1; i < line.size(); ++i)
    way.push_back(way.back() + glm::distance(line[i - 1], line[i]));

  // Rounding to whole nodes stretches the spacing a little rather than leaving a gap at the end: a
  // length of 100.2 gives 125 nodes, 0.8016 apart.
  const int count = static_cast<int>(std::round(way.back() / kNodeSpacing));
  std::vector<Vec2> nodes;
  for (int node = 0; node < count; ++node) {
    const float along = way.back() * node / count;
    // The first point strictly further along, so the stretch before it has a length to divide by,
    // even where two bends meet and a point appears twice.
    const auto next = std::ranges::upper_bound(way, along) - way.begin();
    nodes.push_back(
        glm::mix(line[next - 1], line[next], (along - way[next - 1]) / (way[next] - way[next - 1])));
  }
  return nodes;
}

}  // namespace

Track::Track(const RailEntry& rail) : nodes(EvenlySpaced(Rounded(OutlineOf(rail.shape), rail.size))) {
  for (const float middle : rail.tunnels) {
    // The tunnel's middle is a fraction of the loop. With 120 nodes, 0.25 gives nodes 26 to 34,
    // and 0 gives -4 to 4.
    const int entrance = static_cast<int>(std::round(middle * NodeCount())) - kTunnelNodes / 2;
    tunnels.push_back({entrance, entrance + kTunnelNodes});
  }
}

// The remainder of a negative index is negative in C++, hence the second round: of 120 nodes, -4
// becomes 116.
Vec2 Track::Node(int index) const { return nodes[(index % NodeCount() + NodeCount()) % NodeCount()]; }

float Track::Yaw(int index) const {
  const Vec2 heading = Heading(index);
  // Zero along +z and 90 along +x, which is the heading at the front.
  return glm::degrees(std::atan2(heading.x, heading.y));
}

engine::Vec3 Track::Beside(int index, float outwards, float height) const {
  const Vec2 heading = Heading(index);
  // The heading turned by a quarter: at the front, (1, 0) becomes (0, -1), which points away from
  // the loop.
  return Lifted(Node(index) + Vec2(heading.y, -heading.x) * outwards, height);
}

float Track::Radius() const {
  float radius = 0;
  for (const Vec2& node : nodes) radius = std::max(radius, glm::length(node));
  return radius;
}

float Track::Clearance(Vec2 point) const {
  float clearance = std::numeric_limits<float>::max();
  for (const Vec2& node : nodes) clearance = std::min(clearance, glm::distance(node, point) - kBedHalfWidth);
  for (const Tunnel& tunnel : tunnels) {
    // Includes the exit node, where the far mouth is.
    for (int i = tunnel.entrance; i <= tunnel.exit; ++i) {
      clearance = std::min(clearance, glm::distance(Node(i), point) - kTunnelHalfWidth);
    }
  }
  return clearance;
}

// Counts how often a ray from the point towards +x crosses the loop; an odd count means inside.
// Comparing with > on both ends counts a node level with the point once, and skips level edges,
// whose height would divide by zero.
bool Track::Encloses(Vec2 point) const {
  bool inside = false;
  Vec2 a = nodes.back();
  for (const Vec2& b : nodes) {
    const bool spans = (a.y > point.y) != (b.y > point.y);
    if (spans && point.x < std::lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
    a = b;
  }
  return inside;
}

}  // namespace content::town
