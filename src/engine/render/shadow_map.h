#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

namespace engine {
struct Lighting;
}

namespace engine::render {

class MeshBatcher;

/// Depths as the sun sees them. Most of a town stands still, so the map is kept from frame to frame, and
/// only the tiles in which a caster came, went or moved are drawn again. What has rested for a while is
/// kept in a second map as well, which such a tile starts from, so that only what moves is drawn into it.
class ShadowMap {
 public:
  ShadowMap();

  /// Needs the depth test on and the scissor test off. Changes the framebuffer, the viewport, the program
  /// and the texture bound to unit 0.
  void Update(std::span<const MeshItem> casters, const Lighting& lighting, MeshBatcher& batcher,
              std::size_t callLimit);

  /// The next update draws the whole map again, as if nothing had been kept.
  void Forget();

  const gl::Texture& Depths() const { return full.depths; }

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
  using TileRows = std::array<std::uint64_t, kTiles>;

  /// A map of depths, and what it was last drawn with.
  struct Layer {
    gl::Texture depths;
    gl::Framebuffer framebuffer;
    Signatures drawn{};
    TileRows changed{};

    Layer();

    /// Marks the tiles whose casters, of those chosen, are not those with which they were drawn.
    void FindChanges(const ShadowMap& map, std::span<const std::size_t> chosen);
    bool Changed() const { return changed != TileRows{}; }

    /// Those of the chosen casters that touch a changed tile.
    void Touching(const ShadowMap& map, std::span<const MeshItem> casters,
                  std::span<const std::size_t> chosen, std::vector<MeshItem>& touching) const;
  };

  /// How long a caster has kept its place.
  struct Rest {
    std::uint64_t signature = 0;
    int frames = 0;
    std::uint64_t seen = 0;
  };

  void Fit(const Lighting& lighting);
  Footprint FootprintOf(const Bounds& bounds) const;
  void Sort(std::span<const MeshItem> casters);

  /// Covers the changed tiles of the bound map with quads, in the program in use.
  void CoverChangedTiles(const Layer& layer);
  void DrawCasters(std::span<const MeshItem> casters, MeshBatcher& batcher, std::size_t callLimit);

  Layer full;   ///< Of all casters: the one that surfaces are shaded with.
  Layer still;  ///< Of the casters that have rested for a while.
  gl::Program program;
  gl::Program clearProgram;
  gl::Program copyProgram;
  gl::VertexArray coverArray;
  gl::Buffer coverBuffer;

  Mat4 toMap;
  float texelSize = 0;
  /// A caster is known by where its matrix and its mesh are kept.
  using CasterKey = std::pair<const Mat4*, const MeshPtr*>;
  struct KeyHash {
    std::size_t operator()(const CasterKey& key) const;
  };

  std::unordered_map<CasterKey, Rest, KeyHash> rests;
  std::uint64_t updates = 0;
  std::vector<std::uint64_t> signatures;  ///< By caster.
  std::vector<Footprint> footprints;      ///< By caster.
  std::vector<std::size_t> all;
  std::vector<std::size_t> resting;
  std::vector<std::size_t> moving;
  std::vector<MeshItem> redrawn;
  std::vector<Vec2> coverCorners;
};

}  // namespace engine::render
