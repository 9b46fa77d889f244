/*
 * Paints one row of 64-texel cells, one for each `ParticleLook`. `MakeEffectAtlas` picks the look
 * from a texel's column and has `Paint` return white with straight alpha, which it premultiplies
 * on storing. `AtlasCell` returns the same column as texture coordinates, so both rely on the
 * enumeration's order.
 */
#include "engine/render/effect_atlas.h"

namespace engine::render {
namespace {

constexpr int kCellSize = 64;
// `Square` has to stay the last look, since the count comes from it: 4 + 1 = 5 cells.
constexpr int kLooks = static_cast<int>(ParticleLook::Square) + 1;

/// 1 well within `edge`, and 0 from there on.
float Within(float distance, float edge, float softness) {
  return 1 - glm::smoothstep(edge - softness, edge, distance);
}

/// `point` runs from -1 to 1 across the cell.
Color Paint(ParticleLook look, Vec2 point) {
  const float distance = glm::length(point);
  const Vec2 away = glm::abs(point);
  switch (look) {
    case ParticleLook::Puff: {
      // The absolute cosine repeats every 72 degrees, which gives five lobes that join up where
      // `atan2` jumps.
      const float lobes = std::abs(std::cos(2.5f * std::atan2(point.y, point.x)));
      const float edge = 0.84f + 0.12f * lobes;
      return kWhite.Shaded(1 - 0.13f * distance * distance).WithAlpha(Within(distance, edge, 0.25f));
    }
    case ParticleLook::Glow:
      return kWhite.WithAlpha(Within(distance, 0.96f, 0.85f));
    case ParticleLook::Star: {
      const float rays = Within(std::pow(away.x, 0.6f) + std::pow(away.y, 0.6f), 1, 0.2f);
      return kWhite.WithAlpha(std::max(rays, 0.6f * Within(distance, 0.7f, 0.7f)));
    }
    case ParticleLook::Ring:
      // Opaque between 0.88 and 0.89, fading out to 0.96 and in to 0.64.
      return kWhite.WithAlpha(Within(distance, 0.96f, 0.07f) * (1 - Within(distance, 0.88f, 0.24f)));
    case ParticleLook::Square:
      return kWhite.WithAlpha(Within(std::max(away.x, away.y), 0.95f, 0.12f));
  }
  return kClear;
}

}  // namespace

Texture MakeEffectAtlas() {
  Texture atlas(kCellSize * kLooks, kCellSize);
  for (int y = 0; y < atlas.height; ++y) {
    for (int x = 0; x < atlas.width; ++x) {
      // Samples texel centres, from -0.984 to 0.984. All looks have faded out there, so filtering
      // brings in nothing from the next cell.
      const Vec2 point = (Vec2(x % kCellSize, y) + 0.5f) * (2.f / kCellSize) - 1.f;
      const Color color = Paint(static_cast<ParticleLook>(x / kCellSize), point);
      atlas.At(x, y) = Rgba::From(color.Shaded(color.a));
    }
  }
  return atlas;
}

Rect AtlasCell(ParticleLook look) { return {static_cast<float>(look) / kLooks, 0, 1.f / kLooks, 1}; }

}  // namespace engine::render
