/*
 * Describes shapes as functions from a point to a signed distance, which the operators wrap in
 * further functions. A derived shape captures copies of its operands, so it stays valid after they
 * are gone, and one query runs down the whole chain. Combined shapes may understate a distance but
 * do not overstate it, which the Painter's skipping of pixels depends on.
 */
#include "content/kit/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content {
namespace {

using engine::Vec2;

Vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float SegmentDistance(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  // A segment of no length would divide by zero; with t = 0 it counts as a point, and a capsule
  // becomes a circle.
  const float t = along == Vec2() ? 0 : glm::dot(point - from, along) / glm::dot(along, along);
  return glm::distance(point, from + along * std::clamp(t, 0.f, 1.f));
}

}  // namespace

Shape Shape::Box(engine::Rect area, float cornerRadius) {
  // `core` is the half size without the rounding, so `cornerRadius` should be at most half the
  // shorter side. For an 80 by 80 box with radius 32 it is 8: the centre is at -8 - 32 = -40, and
  // the box's square corner at about 45.3 - 32 = 13.3, outside.
  return Shape([centre = area.Center(), core = area.Size() / 2.f - cornerRadius, cornerRadius](Vec2 point) {
    const Vec2 beyond = glm::abs(point - centre) - core;
    return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - cornerRadius;
  });
}

Shape Shape::Circle(Vec2 centre, float radius) {
  return Shape([=](Vec2 point) { return glm::distance(point, centre) - radius; });
}

Shape Shape::Ring(Vec2 centre, float outerRadius, float thickness) {
  return Circle(centre, outerRadius).Rim(thickness);
}

Shape Shape::Capsule(Vec2 from, Vec2 to, float radius) {
  return Shape([=](Vec2 point) { return SegmentDistance(point, from, to) - radius; });
}

Shape Shape::Polygon(std::vector<Vec2> corners) {
  return Shape([corners = std::move(corners)](Vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    for (std::size_t i = 0, previous = corners.size() - 1; i < corners.size(); previous = i++) {
      const Vec2 from = corners[previous];
      const Vec2 to = corners[i];
      nearest = std::min(nearest, SegmentDistance(point, from, to));
      // One end counts as above only if strictly higher, so a ray through a corner shared by two
      // edges isn't counted twice by mistake.
      const bool straddles = (from.y > point.y) != (to.y > point.y);
      // Counts the edges crossed on the way to +x; an odd number means inside. Comparing with the
      // edge's own direction makes the corners' winding irrelevant.
      if (straddles && (Cross(to - from, point - from) > 0) == (to.y > from.y)) inside = !inside;
    }
    return inside ? -nearest : nearest;
  });
}

Shape Shape::Star(Vec2 centre, float outerRadius, float innerRadius, int points) {
  std::vector<Vec2> corners;
  for (int i = 0; i < 2 * points; ++i) {
    // Corners alternate between the radii, starting with an outer one at 90 degrees; five points
    // make ten corners, 36 degrees apart.
    corners.push_back(centre + Direction(90 + 180.f * i / points) * (i % 2 ? innerRadius : outerRadius));
  }
  return Polygon(std::move(corners));
}

Shape Shape::Pie(Vec2 centre, float radius, float fromAngle, float toAngle) {
  // The slice is where two half planes meet within the circle, which is why it can't exceed a half
  // turn. `toAngle` lies anticlockwise of `fromAngle`, and unit directions make the cross products
  // true distances.
  return Circle(centre, radius) &
         Shape([centre, from = Direction(fromAngle), to = Direction(toAngle)](Vec2 point) {
           return std::max(Cross(point - centre, from), Cross(to, point - centre));
         });
}

Shape Shape::Grown(float amount) const {
  return Shape([*this, amount](Vec2 point) { return distance(point) - amount; });
}

Shape Shape::Moved(Vec2 offset) const {
  return Shape([*this, offset](Vec2 point) { return distance(point - offset); });
}

Shape Shape::Turned(float angle, Vec2 pivot) const {
  return Shape([*this, pivot, axis = Direction(angle)](Vec2 point) {
    // Turns the point back by `angle` instead of turning the shape forward.
    return distance(pivot + Vec2(glm::dot(axis, point - pivot), Cross(axis, point - pivot)));
  });
}

Shape Shape::Rim(float thickness) const {
  // Zero at the old edge and again `thickness` further in: for 8, a distance of -4 becomes -4, the
  // middle of the line, and -8 becomes 0.
  return Shape([*this, half = thickness / 2](Vec2 point) { return std::abs(distance(point) + half) - half; });
}

Shape Shape::operator|(const Shape& other) const {
  return Shape([*this, other](Vec2 point) { return std::min(distance(point), other.distance(point)); });
}

Shape Shape::operator&(const Shape& other) const {
  return Shape([*this, other](Vec2 point) { return std::max(distance(point), other.distance(point)); });
}

Shape Shape::operator-(const Shape& other) const {
  return Shape([*this, other](Vec2 point) { return std::max(distance(point), -other.distance(point)); });
}

}  // namespace content
