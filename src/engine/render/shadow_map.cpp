/*
 * Keeps two depth maps and redraws only the tiles whose casters changed. `Update` fits the map to
 * the lit area, gives each caster a signature and a footprint of tiles, and splits the casters
 * into resting and moving. Each layer then compares the sum of signatures per tile with the sum it
 * was last drawn with. The resting layer has to be brought up to date first, because changed tiles
 * of the full one are copied from it before the moving casters are drawn on top.
 */
#include "engine/render/shadow_map.h"

#include <bit>
#include <functional>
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
    gl_Position = OnHiddenFace() ? kLeftOut : vec4(inMap * 2.0 - 1.0, 1.0);
  }
)";

// Draws at the far plane, so with the empty fragment shader a quad resets its tiles to depth 1.
// The copying shader replaces that depth with its own.
constexpr std::string_view kCoverShader = R"(
  layout(location = 0) in vec2 corner;
  void main() { gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0); }
)";

constexpr std::string_view kDepthOnly = "void main() {}";

constexpr std::string_view kCopyDepth = R"(
  uniform highp sampler2D source;
  void main() { gl_FragDepth = texelFetch(source, ivec2(gl_FragCoord.xy), 0).r; }
)";

/// Keeps lit faces from shadowing themselves: by their slope, and in steps of depth.
constexpr float kSlopeBias = 1.5f;
constexpr float kConstantBias = 4;

/// Frames that a caster has to keep its place before it counts as resting. What only pauses for a moment,
/// such as a turning gun, would otherwise cost the map of resting casters a redraw each time.
constexpr int kFramesToRest = 30;

// Sets the bits from `first` to `last`, both included: 2 and 4 give binary 11100. Both have to lie
// within 0 to 63, or a shift would be undefined.
std::uint64_t ColumnBits(int first, int last) {
  return (~std::uint64_t{0} << first) & (~std::uint64_t{0} >> (63 - last));
}

}  // namespace

std::size_t ShadowMap::KeyHash::operator()(const CasterKey& key) const {
  // The factor keeps the two hashes from cancelling out when they are equal, and makes their order
  // count.
  return std::hash<const void*>()(key.first) ^ (std::hash<const void*>()(key.second) * 0x9E3779B97F4A7C15);
}

ShadowMap::Layer::Layer() {
  depths.Bind();
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, kSize, kSize);
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths.Name(), 0);
  glBindFramebuffer(GL_FRAMEBUFFER, bound);
}

ShadowMap::ShadowMap()
    : program(std::string(MeshBatcher::kInputs).append(kCasterShader), kDepthOnly),
      clearProgram(kCoverShader, kDepthOnly),
      copyProgram(kCoverShader, kCopyDepth) {
  full.depths.Bind();
  // The surface shader reads this map through a `sampler2DShadow`, which needs the comparison
  // switched on.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  // Read texel by texel, and only to be copied.
  still.depths.Bind();
  // Without comparison, GLES 3 treats a depth texture with linear filtering as incomplete, and
  // fetches from it would not give its depths.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  Forget();
}

void ShadowMap::Update(std::span<const MeshItem> casters, const Lighting& lighting, MeshBatcher& batcher,
                       std::size_t callLimit) {
  Fit(lighting);
  Sort(casters);
  // Both layers are checked before any drawing. A caster that has just come to rest changes only
  // the resting layer, since its signature still counts in the full one; one that starts moving
  // changes both.
  still.FindChanges(*this, resting);
  full.FindChanges(*this, all);
  if (!still.Changed() && !full.Changed()) return;
  glViewport(0, 0, kSize, kSize);

  if (still.Changed()) {
    glBindFramebuffer(GL_FRAMEBUFFER, still.framebuffer.Name());
    clearProgram.Use();
    CoverChangedTiles(still);
    still.Touching(*this, casters, resting, redrawn);
    DrawCasters(redrawn, batcher, callLimit);
  }

  if (full.Changed()) {
    // A changed tile starts from what rests in it, which leaves only what moves to be drawn.
    glBindFramebuffer(GL_FRAMEBUFFER, full.framebuffer.Name());
    copyProgram.Use();
    still.depths.Bind();
    CoverChangedTiles(full);
    full.Touching(*this, casters, moving, redrawn);
    DrawCasters(redrawn, batcher, callLimit);
  }
}

void ShadowMap::Forget() {
  for (Layer* layer : {&full, &still}) {
    // An empty tile sums to 0, so 1 marks even those without casters as changed. With 0 they would
    // never be cleared.
    for (auto& row : layer->drawn) row.fill(1);
  }
  rests.clear();
}

void ShadowMap::Fit(const Lighting& lighting) {
  // The conjugate undoes the rotation, taking the world into the sun's own axes.
  const Mat4 toSun = glm::mat4_cast(glm::conjugate(LookRotation(lighting.sunDirection)));
  Bounds box = lighting.shadowArea.Transformed(toSun);
  // A flat or empty area would otherwise divide by zero.
  const Vec3 size = glm::max(box.Size(), Vec3(1e-3f));
  // What flies between the sun and the area casts its shadow into it too.
  const Vec3 scale = 1.f / (size * Vec3(1, 1, 2));
  // Depth is doubled towards the sun. An area from 10 to 20 in depth becomes 0 to 20, so the area
  // itself takes up the map's depths from 0.5 to 1.
  box.min.z -= size.z;
  toMap = Compose(-box.min * scale, Quat(), scale) * toSun;
  // The map is stretched to the box, so its texels may be oblong; the longer side counts.
  texelSize = std::max(size.x, size.y) / kSize;
}

// Coordinates are clamped to the map, so 0.5 falls in tile 32, 1 in tile 63, and a caster wholly
// outside is counted in the tiles at the edge.
ShadowMap::Footprint ShadowMap::FootprintOf(const Bounds& bounds) const {
  const Bounds inMap = bounds.Transformed(toMap);
  const auto tileAt = [](Vec2 point) {
    // In this order of arguments a NaN comes out as 0.
    return Vec2i(glm::min(Vec2(kTiles - 1), glm::max(Vec2(0), point * static_cast<float>(kTiles))));
  };
  return {tileAt(inMap.min), tileAt(inMap.max)};
}

void ShadowMap::Sort(std::span<const MeshItem> casters) {
  ++updates;
  // With the matrix in the seed, a change of sun or area alters the signatures of the casters,
  // which redraws their tiles and starts their rest anew.
  const std::uint64_t seed = Signature(toMap, 1);
  signatures.clear();
  footprints.clear();
  all.clear();
  resting.clear();
  moving.clear();
  for (std::size_t i = 0; i < casters.size(); ++i) {
    const MeshItem& caster = casters[i];
    const std::uint64_t signature =
        Signature(*caster.matrix, Signature((*caster.mesh)->ShapeHash() + caster.hiddenFaces, seed));
    signatures.push_back(signature);
    footprints.push_back(FootprintOf(caster.bounds));
    all.push_back(i);
    Rest& rest = rests[{caster.matrix, caster.mesh}];
    // The count goes on only if the caster was also in the previous update with the same
    // signature. One that stays put is first seen with 0 and rests from its 31st update in a row.
    rest.frames = rest.signature == signature && rest.seen + 1 == updates ? rest.frames + 1 : 0;
    rest.signature = signature;
    rest.seen = updates;
    (rest.frames >= kFramesToRest ? resting : moving).push_back(i);
  }
  // Entries of vanished casters are tolerated until they make up more than half or so, which
  // spares a sweep in each update.
  if (rests.size() > 2 * casters.size()) {
    std::erase_if(rests, [this](const auto& entry) { return entry.second.seen != updates; });
  }
}

void ShadowMap::Layer::FindChanges(const ShadowMap& map, std::span<const std::size_t> chosen) {
  Signatures now{};
  for (const std::size_t i : chosen) {
    const auto [first, last] = map.footprints[i];
    for (int y = first.y; y <= last.y; ++y) {
      // A sum does not depend on the order of the casters, and two equal signatures do not cancel
      // out as they would with an exclusive or. Overflow merely wraps.
      for (int x = first.x; x <= last.x; ++x) now[y][x] += map.signatures[i];
    }
  }

  for (int y = 0; y < kTiles; ++y) {
    changed[y] = 0;
    for (int x = 0; x < kTiles; ++x) changed[y] |= std::uint64_t{now[y][x] != drawn[y][x]} << x;
  }
  // The tiles count as drawn from here on, so the caller has to redraw the changed ones in the
  // same update.
  drawn = now;
}

void ShadowMap::Layer::Touching(const ShadowMap& map, std::span<const MeshItem> casters,
                                std::span<const std::size_t> chosen, std::vector<MeshItem>& touching) const {
  touching.clear();
  for (const std::size_t i : chosen) {
    const auto [first, last] = map.footprints[i];
    std::uint64_t rows = 0;
    // Merging the rows first is exact, because the footprint is a rectangle: a bit left within its
    // columns means a changed tile inside it.
    for (int y = first.y; y <= last.y; ++y) rows |= changed[y];
    if (rows & ColumnBits(first.x, last.x)) touching.push_back(casters[i]);
  }
}

void ShadowMap::CoverChangedTiles(const Layer& layer) {
  coverCorners.clear();
  for (int y = 0; y < kTiles; ++y) {
    // Each run of changed tiles becomes one quad. For binary 01110, `first` is 1 and `end` is 4,
    // and the three bits are cleared before the next run is sought.
    for (std::uint64_t row = layer.changed[y]; row != 0;) {
      const int first = std::countr_zero(row);
      const int end = first + std::countr_one(row >> first);
      row &= ~ColumnBits(first, end - 1);
      const Vec2 low = Vec2(first, y) / static_cast<float>(kTiles);
      const Vec2 high = Vec2(end, y + 1) / static_cast<float>(kTiles);
      coverCorners.insert(coverCorners.end(), {low, {low.x, high.y}, high, low, high, {high.x, low.y}});
    }
  }

  coverArray.Bind();
  coverBuffer.Upload(GL_ARRAY_BUFFER, std::as_bytes(std::span(coverCorners)), GL_STREAM_DRAW);
  gl::Attribute(0, 2, GL_FLOAT, sizeof(Vec2), 0);
  // The quads have to replace nearer depths too, which the usual comparison would refuse. The test
  // stays on, since GL writes no depth without it.
  glDepthFunc(GL_ALWAYS);
  gl::DrawArrays(0, static_cast<int>(coverCorners.size()));
  glDepthFunc(GL_LESS);
}

void ShadowMap::DrawCasters(std::span<const MeshItem> casters, MeshBatcher& batcher, std::size_t callLimit) {
  if (casters.empty()) return;
  // The rim stays empty, so that all beyond the map is lit. Where a caster reaches into tiles that have not
  // changed, it only writes what is there already.
  glEnable(GL_SCISSOR_TEST);
  // Set only after the tiles were covered, so the quads still reach the rim while casters write
  // texels 1 to 1022.
  glScissor(1, 1, kSize - 2, kSize - 2);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kSlopeBias, kConstantBias);
  program.Use();
  glUniformMatrix4fv(program.Uniform("toMap"), 1, GL_FALSE, glm::value_ptr(toMap));
  batcher.Draw(casters, callLimit);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine::render
