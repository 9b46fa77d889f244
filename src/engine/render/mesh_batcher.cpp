/*
 * Turns lists of mesh items into few draw calls. `Draw` groups the items by cache slot, gives the
 * groups with the most vertices an instanced call each, and transforms the rest on the CPU into
 * one merged stream; `DrawInOrder` merges everything. Merged data piles up in shared vectors until
 * `DrawMerged` uploads and empties them. Both kinds of call share one vertex array, so each sets
 * up the matrix, style and hidden-face inputs anew.
 */
#include "engine/render/mesh_batcher.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace engine::render {
namespace {

// Must match the locations in `kInputs`: the matrix takes three, 3 to 5, and the style 6 to 8.
constexpr unsigned kFirstRowAttribute = 3;
constexpr unsigned kFirstStyleAttribute = 6;
constexpr unsigned kHiddenFacesAttribute = 9;

/// Fewer vertices than this cost less to transform here than a call of their own does.
constexpr std::size_t kWorthACall = 400;

template <class T>
void Stream(const gl::Buffer& buffer, GLenum target, const std::vector<T>& values) {
  buffer.Upload(target, std::as_bytes(std::span(values)), GL_STREAM_DRAW);
}

// Reads from whichever buffer is bound to GL_ARRAY_BUFFER now. The normal is read as four floats
// so that the tint, which follows it in `PackedVertex`, arrives as its w.
void PointAtVertices() {
  gl::Attribute(0, 3, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, position));
  gl::Attribute(1, 4, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, normal));
  gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, color));
}

// The divisor, 1 or 0, is written either way, since the vertex array remembers it from the call
// before.
void PointAtStyles(std::size_t stride, std::size_t offset, bool perInstance) {
  for (unsigned i = 0; i < sizeof(Style) / sizeof(Rgba); ++i) {
    gl::Attribute(kFirstStyleAttribute + i, 4, GL_UNSIGNED_BYTE, stride, offset + i * sizeof(Rgba));
    glVertexAttribDivisor(kFirstStyleAttribute + i, perInstance);
  }
}

}  // namespace

void MeshBatcher::Draw(std::span<const MeshItem> items, std::size_t callLimit) {
  vertexArray.Bind();
  GroupByMesh(items);

  std::ranges::sort(used, std::greater(), [](const Group* g) { return std::pair(g->vertices, g->slot); });
  std::size_t calls = 1;
  // The count starts at 1 for the merged call. With a limit of 4, the three largest groups of at
  // least 400 vertices are instanced and the rest merged.
  for (Group* group : used) group->instanced = group->vertices >= kWorthACall && ++calls <= callLimit;

  // Seen from above, what stands high hides what lies low, which is then never shaded.
  std::ranges::sort(used, std::greater(), [](const Group* g) { return std::pair(g->top, g->slot); });
  instances.clear();
  for (Group* group : used) {
    group->firstInstance = instances.size();
    std::ranges::sort(group->items, {}, &MeshItem::distance);
    for (const MeshItem* item : group->items) {
      if (group->instanced) {
        // Transposed, the matrix has its rows as columns; the fourth, 0 0 0 1 for an affine
        // matrix, is dropped.
        instances.push_back(
            {glm::mat3x4(glm::transpose(*item->matrix)), item->style, static_cast<float>(item->hiddenFaces)});
      } else {
        Merge(*item);
      }
    }
  }

  Stream(instanceBuffer, GL_ARRAY_BUFFER, instances);
  DrawMerged();
  for (const Group* group : used) {
    if (group->instanced) DrawInstanced(*group);
  }
}

void MeshBatcher::DrawInOrder(std::span<const MeshItem> items) {
  vertexArray.Bind();
  for (const MeshItem& item : items) Merge(item);
  DrawMerged();
}

void MeshBatcher::GroupByMesh(std::span<const MeshItem> items) {
  for (Group& group : groups) group.items.clear();
  for (const MeshItem& item : items) {
    // Its triangles have to be turned over, which instancing cannot do.
    if (item.mirrored) {
      Merge(item);
      continue;
    }
    const std::size_t slot = cache.SlotOf(*item.mesh);
    if (slot >= groups.size()) groups.resize(slot + 1);
    Group& group = groups[slot];
    group.slot = slot;
    group.top = group.items.empty() ? item.bounds.max.y : std::max(group.top, item.bounds.max.y);
    group.items.push_back(&item);
  }

  // Pointers are taken only now that `groups` has stopped growing, as a resize could leave them
  // dangling.
  used.clear();
  for (Group& group : groups) {
    if (group.items.empty()) continue;
    group.vertices = group.items.size() * cache[group.slot].vertices.size();
    used.push_back(&group);
  }
}

void MeshBatcher::Merge(const MeshItem& item) {
  const CachedMesh& cached = cache[cache.SlotOf(*item.mesh)];
  const glm::mat3 linear(*item.matrix);
  const Vec3 origin((*item.matrix)[3]);
  // The cofactor matrix keeps normals perpendicular under uneven scale without an inverse: a scale
  // of (2, 1, 1) multiplies them by (1, 2, 2). Lengths are not restored here. Mirroring makes the
  // determinant negative, which the sign undoes.
  const glm::mat3 forNormals = glm::mat3(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                                         glm::cross(linear[0], linear[1])) *
                               (item.mirrored ? -1.f : 1.f);

  const auto base = static_cast<std::uint32_t>(mergedVertices.size());
  for (const PackedVertex& vertex : cached.vertices) {
    mergedVertices.push_back(
        {linear * vertex.position + origin, forNormals * vertex.normal, vertex.tint, vertex.color});
  }
  mergedStyles.resize(mergedVertices.size(), item.style);

  const auto& indices = cached.indices;
  const auto first = std::ssize(mergedIndices);
  for (std::size_t corner = 0; corner < indices.size(); corner += 3) {
    if (cached.faces[corner / 3] & item.hiddenFaces) continue;
    for (std::size_t i = corner; i < corner + 3; ++i) mergedIndices.push_back(base + indices[i]);
  }
  // Reversing whole triangles turns their winding: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
  if (item.mirrored) std::reverse(mergedIndices.begin() + first, mergedIndices.end());
}

void MeshBatcher::DrawMerged() {
  if (!mergedIndices.empty()) {
    Stream(vertexBuffer, GL_ARRAY_BUFFER, mergedVertices);
    PointAtVertices();
    Stream(styleBuffer, GL_ARRAY_BUFFER, mergedStyles);
    PointAtStyles(sizeof(Style), 0, false);
    for (unsigned row = 0; row < 3; ++row) {
      // The vertices have been transformed already, so a constant identity stands in for the
      // per-instance rows.
      glDisableVertexAttribArray(kFirstRowAttribute + row);
      glVertexAttrib4f(kFirstRowAttribute + row, row == 0, row == 1, row == 2, 0);
    }
    // Hidden faces have been left out of the stream already.
    glDisableVertexAttribArray(kHiddenFacesAttribute);
    glVertexAttrib1f(kHiddenFacesAttribute, 0);
    Stream(indexBuffer, GL_ELEMENT_ARRAY_BUFFER, mergedIndices);
    gl::DrawElements(0, mergedIndices.size());
  }
  // Emptied even when nothing is drawn: an item whose faces are all hidden leaves vertices without
  // indices.
  mergedVertices.clear();
  mergedStyles.clear();
  mergedIndices.clear();
}

void MeshBatcher::DrawInstanced(const Group& group) const {
  const CachedMesh& cached = cache[group.slot];
  glBindBuffer(GL_ARRAY_BUFFER, cached.vertexBuffer.Name());
  PointAtVertices();

  // The instanced call takes no first instance, so the group's slice is chosen by shifting the
  // attribute offsets.
  const std::size_t offset = group.firstInstance * sizeof(Instance);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Name());
  for (unsigned row = 0; row < 3; ++row) {
    gl::Attribute(kFirstRowAttribute + row, 4, GL_FLOAT, sizeof(Instance), offset + row * sizeof(Vec4));
    glVertexAttribDivisor(kFirstRowAttribute + row, 1);
  }
  PointAtStyles(sizeof(Instance), offset + offsetof(Instance, style), true);
  gl::Attribute(kHiddenFacesAttribute, 1, GL_FLOAT, sizeof(Instance),
                offset + offsetof(Instance, hiddenFaces));
  glVertexAttribDivisor(kHiddenFacesAttribute, 1);

  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, cached.indexBuffer.Name());
  gl::DrawElements(0, cached.indices.size(), group.items.size());
}

}  // namespace engine::render
