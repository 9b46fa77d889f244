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

  /// By triangle, in the order of `indices`: the bit of the face of the unit cube that it lies on and faces
  /// out of, as `MeshRenderer::hiddenFaces` counts them, or 0.
  std::vector<std::uint8_t> faces;

  gl::Buffer vertexBuffer;
  gl::Buffer indexBuffer;
};

/// The bit of the face of the unit cube that a vertex lies on, or slightly outside of, and faces out of; or
/// 0. The vertex shaders of `MeshBatcher` tell it the same way.
std::uint8_t CubeFaceOf(Vec3 position, Vec3 normal);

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
