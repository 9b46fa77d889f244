#include "engine/render/shadow_map.h"

#include <bit>
#include <string>

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/lighting.h"
#include "engine/render/mesh_batcher.h"
#include "engine/render/signature.h"

namespace engine::render {
namespace {

constexpr std::string_view kCasterShader = R"(
  uniform mat4 toMap;
  void main() {
    vec3 inMap = (toMap * vec4(vec4(position, 1.0) * modelRows, 1.0)).xyz;
    gl_Position = vec4(inMap * 2.0 - 1.0, 1.0);
  }
)";

constexpr std::string_view kClearShader = R"(
  layout(location = 0) in vec2 corner;
  void main() { gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0); }
)";

constexpr std::string_view kDepthOnly = "void main() {}";

/// Keeps lit faces from shadowing themselves: by their slope, and in steps of depth.
constexpr float kSlopeBias = 1.5f;
constexpr float kConstantBias = 4;

std::uint64_t ColumnBits(int first, int last) {
  return (~std::uint64_t{0} << first) & (~std::uint64_t{0} >> (63 - last));
}

}  // namespace

ShadowMap::ShadowMap()
    : program(std::string(MeshBatcher::kInputs).append(kCasterShader), kDepthOnly),
      clearProgram(kClearShader, kDepthOnly) {
  depths.Bind();
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, kSize, kSize);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  // Not the signature of an empty tile, so that the first update clears them all.
  for (auto& row : drawn) row.fill(1);
}

void ShadowMap::Update(std::span<const MeshItem> casters, const Lighting& lighting, MeshBatcher& batcher,
                       std::size_t callLimit) {
  Fit(lighting);
  FindChanges(casters);
  if (changedRows == decltype(changedRows){}) return;

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths.Name(), 0);
  glViewport(0, 0, kSize, kSize);
  ClearChangedTiles();

  // The rim stays empty, so that all beyond the map is lit. Where a caster reaches into tiles that have not
  // changed, it only writes what is there already.
  glEnable(GL_SCISSOR_TEST);
  glScissor(1, 1, kSize - 2, kSize - 2);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kSlopeBias, kConstantBias);
  program.Use();
  glUniformMatrix4fv(program.Uniform("toMap"), 1, GL_FALSE, glm::value_ptr(toMap));
  batcher.Draw(redrawn, callLimit);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::Fit(const Lighting& lighting) {
  const Mat4 toSun = glm::mat4_cast(glm::conjugate(LookRotation(lighting.sunDirection)));
  Bounds box = lighting.shadowArea.Transformed(toSun);
  const Vec3 size = glm::max(box.Size(), Vec3(1e-3f));
  // What flies between the sun and the area casts its shadow into it too.
  const Vec3 scale = 1.f / (size * Vec3(1, 1, 2));
  box.min.z -= size.z;
  toMap = Compose(-box.min * scale, Quat(), scale) * toSun;
  texelSize = std::max(size.x, size.y) / kSize;
}

ShadowMap::Footprint ShadowMap::FootprintOf(const Bounds& bounds) const {
  const Bounds inMap = bounds.Transformed(toMap);
  const auto tileAt = [](Vec2 point) {
    // In this order of arguments a NaN comes out as 0.
    return Vec2i(glm::min(Vec2(kTiles - 1), glm::max(Vec2(0), point * static_cast<float>(kTiles))));
  };
  return {tileAt(inMap.min), tileAt(inMap.max)};
}

void ShadowMap::FindChanges(std::span<const MeshItem> casters) {
  Signatures now{};
  const std::uint64_t seed = Signature(toMap, 1);
  footprints.clear();
  for (const MeshItem& caster : casters) {
    const auto [first, last] = footprints.emplace_back(FootprintOf(caster.bounds));
    const std::uint64_t signature = Signature(*caster.matrix, Signature((*caster.mesh)->ShapeHash(), seed));
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) now[y][x] += signature;
    }
  }

  for (int y = 0; y < kTiles; ++y) {
    changedRows[y] = 0;
    for (int x = 0; x < kTiles; ++x) changedRows[y] |= std::uint64_t{now[y][x] != drawn[y][x]} << x;
  }
  drawn = now;

  redrawn.clear();
  for (std::size_t i = 0; i < casters.size(); ++i) {
    const auto [first, last] = footprints[i];
    std::uint64_t changed = 0;
    for (int y = first.y; y <= last.y; ++y) changed |= changedRows[y];
    if (changed & ColumnBits(first.x, last.x)) redrawn.push_back(casters[i]);
  }
}

void ShadowMap::ClearChangedTiles() {
  clearCorners.clear();
  for (int y = 0; y < kTiles; ++y) {
    for (std::uint64_t row = changedRows[y]; row != 0;) {
      const int first = std::countr_zero(row);
      const int end = first + std::countr_one(row >> first);
      row &= ~ColumnBits(first, end - 1);
      const Vec2 low = Vec2(first, y) / static_cast<float>(kTiles);
      const Vec2 high = Vec2(end, y + 1) / static_cast<float>(kTiles);
      clearCorners.insert(clearCorners.end(), {low, {low.x, high.y}, high, low, high, {high.x, low.y}});
    }
  }

  clearProgram.Use();
  clearArray.Bind();
  clearBuffer.Upload(GL_ARRAY_BUFFER, std::as_bytes(std::span(clearCorners)), GL_STREAM_DRAW);
  gl::Attribute(0, 2, GL_FLOAT, sizeof(Vec2), 0);
  glDepthFunc(GL_ALWAYS);
  gl::DrawArrays(0, static_cast<int>(clearCorners.size()));
  glDepthFunc(GL_LESS);
}

}  // namespace engine::render
