/*
 * Takes over the vertices and indices, checks them, and derives the bounds and the shape hash from
 * the positions.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::size_t kHashPrime = 16777619;

}  // namespace

Mesh::Mesh(std::vector<Vertex> meshVertices, std::vector<std::uint32_t> meshIndices)
    : vertices(std::move(meshVertices)), indices(std::move(meshIndices)) {
  const auto isVertex = [this](std::uint32_t index) { return index < vertices.size(); };
  // Must precede the hashing, which looks vertices up unchecked. Empty lists pass.
  if (indices.size() % 3 != 0 || !std::ranges::all_of(indices, isVertex)) {
    throw std::invalid_argument("A mesh's indices must make whole triangles of its vertices");
  }
  if (!vertices.empty()) bounds = engine::Bounds::Around(vertices.front().position);
  for (const Vertex& vertex : vertices) bounds.Enclose(vertex.position);
  for (const std::uint32_t index : indices) {
    for (int axis = 0; axis < 3; ++axis) {
      // Hashes positions in index order, so sharing or repeating vertices makes no difference, nor
      // do normals and colours. Bits are compared, so 0 and -0 differ.
      const auto bits = std::bit_cast<std::uint32_t>(vertices[index].position[axis]);
      shapeHash = (std::rotl(shapeHash, 5) ^ bits) * kHashPrime;
    }
  }
}

}  // namespace engine
