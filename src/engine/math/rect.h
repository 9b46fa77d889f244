#pragma once

#include "engine/math/vector.h"

namespace engine {

/// A rectangle by its minimum corner and size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect MinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return PointAt(Vec2(0.5f)); }

  /// (0, 0) is the minimum corner and (1, 1) the maximum.
  Vec2 PointAt(Vec2 fraction) const { return Min() + Size() * fraction; }

  bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }

  bool operator==(const Rect&) const = default;
};

/// Distances from a rectangle's four edges.
struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

/// A box along the axes.
struct Bounds {
  Vec3 min;
  Vec3 max;

  static Bounds Around(Vec3 center, Vec3 size = {}) { return {center - size / 2.f, center + size / 2.f}; }

  Vec3 Center() const { return (min + max) / 2.f; }
  Vec3 Size() const { return max - min; }

  void Enclose(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
  void Enclose(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }

  /// The box around this one after a transformation.
  Bounds Transformed(const Mat4& matrix) const {
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(matrix * Vec4(Center(), 1), reach * Size());
  }
};

struct Ray {
  Vec3 origin;
  Vec3 direction;  ///< Of length 1.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
