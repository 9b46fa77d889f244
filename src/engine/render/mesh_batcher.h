#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/mesh_cache.h"

namespace engine::render {

/// Draws meshes in few calls with the program in use, whose vertex shader begins with `kInputs`. The meshes
/// with the most vertices in all are instanced; the rest are merged into one stream.
class MeshBatcher {
 public:
  static constexpr std::string_view kInputs = R"(
    layout(location = 0) in vec3 position;
    layout(location = 1) in vec4 normalAndTint;
    layout(location = 2) in vec4 vertexColor;
    layout(location = 3) in mat3x4 modelRows;
    layout(location = 6) in vec4 color;
    layout(location = 7) in vec4 emission;
    layout(location = 8) in vec4 finish;
    layout(location = 9) in float hiddenFaces;

    // On a face of the unit cube that something else covers; such a vertex is to be left out. Without
    // branches or integers, which cost a software rasteriser more than this arithmetic.
    bool OnHiddenFace() {
      vec3 normal = normalAndTint.xyz;
      vec3 onFace = step(0.99, abs(normal)) * step(0.49, position * normal);
      float bit = dot(onFace, vec3(1.0, 4.0, 16.0) * (1.0 + step(0.0, normal)));
      return mod(floor(hiddenFaces / max(bit, 1.0)), 2.0) * bit > 0.5;
    }

    // Before the near plane: every triangle that has only such corners is dropped before it is set up.
    const vec4 kLeftOut = vec4(0.0, 0.0, -2.0, 1.0);
  )";

  /// In whichever order is quickest, with at most `callLimit` calls.
  void Draw(std::span<const MeshItem> items, std::size_t callLimit);

  /// In the given order, with one call.
  void DrawInOrder(std::span<const MeshItem> items);

  void FreeUnusedMeshes() { cache.Sweep(); }

 private:
  struct Instance {
    glm::mat3x4 modelRows;
    Style style;
    float hiddenFaces;
  };

  /// The items of one mesh.
  struct Group {
    std::size_t slot = 0;
    std::vector<const MeshItem*> items;
    std::size_t vertices = 0;
    float top = 0;
    bool instanced = false;
    std::size_t firstInstance = 0;
  };

  void GroupByMesh(std::span<const MeshItem> items);
  void Merge(const MeshItem& item);
  void DrawMerged();
  void DrawInstanced(const Group& group) const;

  MeshCache cache;
  gl::VertexArray vertexArray;
  gl::Buffer instanceBuffer;
  gl::Buffer vertexBuffer;
  gl::Buffer styleBuffer;
  gl::Buffer indexBuffer;

  std::vector<Group> groups;  ///< By slot.
  std::vector<Group*> used;
  std::vector<Instance> instances;
  std::vector<PackedVertex> mergedVertices;
  std::vector<Style> mergedStyles;
  std::vector<std::uint32_t> mergedIndices;
};

}  // namespace engine::render
