#pragma once

#include <memory>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine::render {

struct PackedVertex {
  Vec3 position;
  Vec3 normal;
  float tint;
  Rgba color;
};

/// A mesh in the form in which it is drawn.
struct CachedMesh {
  MeshPtr mesh;
  std::vector<PackedVertex> vertices;

  /// The mesh's triangles, last first. Details are added to a model after what they lie on, and what is
  /// covered already is not shaded.
  std::vector<std::uint32_t> indices;

  gl::Buffer vertexBuffer;
  gl::Buffer indexBuffer;
};

/// Numbers the meshes that have been drawn, and holds their buffers.
class MeshCache {
 public:
  /// Uploads a mesh that is new, which changes the bound vertex array's element buffer.
  std::size_t SlotOf(const MeshPtr& mesh) {
    const std::size_t hint = mesh->cacheHint;
    return hint < slots.size() && slots[hint]->mesh == mesh ? hint : Add(mesh);
  }

  const CachedMesh& operator[](std::size_t slot) const { return *slots[slot]; }

  /// Frees the meshes that nobody else holds. The others may get new slots.
  void Sweep();

 private:
  std::size_t Add(const MeshPtr& mesh);

  std::vector<std::unique_ptr<CachedMesh>> slots;
};

}  // namespace engine::render
