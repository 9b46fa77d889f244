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
