/*
 * Keeps a drawable copy of each mesh, with its buffers, in a numbered slot, and notes that number
 * in the mesh as a hint. `Add` fills a slot and works out the cube face of each triangle; `Sweep`
 * drops meshes held only here and renumbers the rest, so slot numbers taken earlier must not be
 * used after it.
 */
#include "engine/render/mesh_cache.h"

#include <cmath>

#include <GLES3/gl3.h>

namespace engine::render {
namespace {

/// As in `MeshBatcher::kInputs`.
constexpr float kOnAxis = 0.99f;
constexpr float kOnFace = 0.49f;

}  // namespace

std::uint8_t CubeFaceOf(Vec3 position, Vec3 normal) {
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(normal[axis]) > kOnAxis && position[axis] * normal[axis] > kOnFace) {
      // Two bits per axis, the upper for the positive side: -x is 1, +y is 1 << 3, or 8.
      return static_cast<std::uint8_t>(1 << (2 * axis + (normal[axis] > 0)));
    }
  }
  return 0;
}

std::size_t MeshCache::Add(const MeshPtr& mesh) {
  CachedMesh& cached = *slots.emplace_back(std::make_unique<CachedMesh>());
  cached.mesh = mesh;
  cached.vertices.reserve(mesh->Vertices().size());
  for (const Vertex& vertex : mesh->Vertices()) {
    cached.vertices.push_back({vertex.position, vertex.normal, vertex.tint, Rgba::From(vertex.color)});
  }
  const auto indices = mesh->Indices();
  cached.indices.reserve(indices.size());
  for (auto end = indices.end(); end != indices.begin(); end -= 3) {
    cached.indices.insert(cached.indices.end(), end - 3, end);
  }
  cached.faces.reserve(cached.indices.size() / 3);
  for (std::size_t first = 0; first < cached.indices.size(); first += 3) {
    // Only a face that all three corners share survives the masking; otherwise 0 is left.
    std::uint8_t face = 0xFF;
    for (std::size_t corner = first; corner < first + 3; ++corner) {
      const Vertex& vertex = mesh->Vertices()[cached.indices[corner]];
      face &= CubeFaceOf(vertex.position, vertex.normal);
    }
    cached.faces.push_back(face);
  }
  cached.vertexBuffer.Upload(GL_ARRAY_BUFFER, std::as_bytes(std::span(cached.vertices)), GL_STATIC_DRAW);
  cached.indexBuffer.Upload(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(cached.indices)),
                            GL_STATIC_DRAW);
  return mesh->cacheHint = slots.size() - 1;
}

void MeshCache::Sweep() {
  if (std::erase_if(slots, [](const auto& cached) { return cached->mesh.use_count() == 1; }) == 0) return;
  // A stale hint would fail the check in `SlotOf` and have the mesh uploaded a second time.
  for (std::size_t slot = 0; slot < slots.size(); ++slot) slots[slot]->mesh->cacheHint = slot;
}

}  // namespace engine::render
