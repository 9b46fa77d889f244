#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

namespace engine {
struct Lighting;
}

namespace engine::render {

class MeshBatcher;

/// Depths as the sun sees them. Most of a town stands still, so the map is kept from frame to frame, and
/// only the tiles in which a caster came, went or moved are drawn again.
class ShadowMap {
 public:
  ShadowMap();

  /// Needs the depth test on and the scissor test off. Changes the framebuffer and the viewport.
  void Update(std::span<const MeshItem> casters, const Lighting& lighting, MeshBatcher& batcher,
              std::size_t callLimit);

  const gl::Texture& Depths() const { return depths; }

  /// From the world to the map's coordinates and depths, each from 0 to 1.
  const Mat4& Matrix() const { return toMap; }

  /// In world units.
  float TexelSize() const { return texelSize; }

  static constexpr int kSize = 1024;

 private:
  static constexpr int kTiles = 64;  ///< Along each side; a row of them fits the bits of a word.

  /// The tiles that a caster touches.
  struct Footprint {
    Vec2i first;
    Vec2i last;
  };

  using Signatures = std::array<std::array<std::uint64_t, kTiles>, kTiles>;

  void Fit(const Lighting& lighting);
  Footprint FootprintOf(const Bounds& bounds) const;
  void FindChanges(std::span<const MeshItem> casters);
  void ClearChangedTiles();

  gl::Texture depths;
  gl::Framebuffer framebuffer;
  gl::Program program;
  gl::Program clearProgram;
  gl::VertexArray clearArray;
  gl::Buffer clearBuffer;

  Mat4 toMap;
  float texelSize = 0;
  Signatures drawn{};  ///< For each tile, a sum over what was in it when it was last drawn.
  std::array<std::uint64_t, kTiles> changedRows{};
  std::vector<Footprint> footprints;
  std::vector<MeshItem> redrawn;
  std::vector<Vec2> clearCorners;
};

}  // namespace engine::render
