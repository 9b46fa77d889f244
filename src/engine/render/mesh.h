#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

namespace render {
class MeshCache;
}

struct Vertex {
  Vec3 position;
  Vec3 normal = kUp;
  Color color = kWhite;
  float tint = 1;  ///< At 1 the material's colour multiplies `color`; at 0 it leaves it alone.
};

/// Triangles that never change. Renderers that share a mesh are drawn together, whatever their colours.
/// The front of a triangle a, b, c is the side to which cross(b - a, c - a) points: it runs clockwise when
/// seen from there. Backs are not drawn.
class Mesh {
 public:
  /// Throws `std::invalid_argument` unless the indices make whole triangles of those vertices.
  Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

  std::span<const Vertex> Vertices() const { return vertices; }
  std::span<const std::uint32_t> Indices() const { return indices; }
  const engine::Bounds& Bounds() const { return bounds; }

  /// The same for meshes of the same shape, and next to never for others.
  std::size_t ShapeHash() const { return shapeHash; }

 private:
  friend class render::MeshCache;

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  engine::Bounds bounds;
  std::size_t shapeHash = 0;
  mutable std::size_t cacheHint = 0;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
