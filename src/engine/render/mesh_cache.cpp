#include "engine/render/mesh_cache.h"

#include <GLES3/gl3.h>

namespace engine::render {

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
  cached.vertexBuffer.Upload(GL_ARRAY_BUFFER, std::as_bytes(std::span(cached.vertices)), GL_STATIC_DRAW);
  cached.indexBuffer.Upload(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(cached.indices)),
                            GL_STATIC_DRAW);
  return mesh->cacheHint = slots.size() - 1;
}

void MeshCache::Sweep() {
  if (std::erase_if(slots, [](const auto& cached) { return cached->mesh.use_count() == 1; }) == 0) return;
  for (std::size_t slot = 0; slot < slots.size(); ++slot) slots[slot]->mesh->cacheHint = slot;
}

}  // namespace engine::render
