#pragma once

#include <functional>
#include <vector>

#include "engine/math/rect.h"

namespace content {

/// A flat shape for the `Painter`, known by the distance to its edge, which is negative inside.
/// Angles are degrees, anticlockwise from +x.
class Shape {
 public:
  using Vec2 = engine::Vec2;

  explicit Shape(std::function<float(Vec2)> distance) : distance(std::move(distance)) {}

  static Shape Box(engine::Rect area, float cornerRadius = 0);
  static Shape Circle(Vec2 centre, float radius);
  static Shape Ring(Vec2 centre, float outerRadius, float thickness);
  static Shape Capsule(Vec2 from, Vec2 to, float radius);
  static Shape Polygon(std::vector<Vec2> corners);

  /// With one point straight up.
  static Shape Star(Vec2 centre, float outerRadius, float innerRadius, int points = 5);

  /// A slice of at most a half turn.
  static Shape Pie(Vec2 centre, float radius, float fromAngle, float toAngle);

  float Distance(Vec2 point) const { return distance(point); }

  /// Larger all round, which also rounds its corners; smaller for a negative amount.
  Shape Grown(float amount) const;
  Shape Moved(Vec2 offset) const;
  Shape Turned(float angle, Vec2 pivot) const;

  /// A line along the inside of its edge.
  Shape Rim(float thickness) const;

  Shape operator|(const Shape& other) const;  ///< Either.
  Shape operator&(const Shape& other) const;  ///< Both.
  Shape operator-(const Shape& other) const;  ///< This without the other.

 private:
  std::function<float(Vec2)> distance;
};

}  // namespace content
