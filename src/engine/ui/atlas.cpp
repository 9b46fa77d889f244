/*
 * Paints sprites and glyphs into one texture on demand and remembers where each lies. Both lookups
 * build a key and return the known patch, or else make the bitmap, `Store` it and record the
 * result. When `Store` finds no room it has pending drawing done, forgets every patch and starts
 * again, so any request for a new patch can invalidate the earlier ones.
 */
#include "engine/ui/atlas.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <GLES3/gl3.h>

namespace engine::ui {
namespace {

constexpr int kSide = 2048;
constexpr float kLongestSprite = 640;
constexpr float kLeastDensity = 1.f / 16;

/// A sprite may be shown this much larger than it was painted, as when a panel overshoots.
constexpr float kMagnification = 1.15f;

/// Pixels per unit: a power of two, so that a bilinear sample never skips a pixel, up to the size limit.
float PaintedDensity(Vec2 spriteSize, Vec2 shown) {
  // Shown at 1 pixel per unit, 1 / 1.15 is 0.87 and rounds up to density 1; at 1.2 it is 1.04 and
  // gives 2. The lower bound keeps `log2` away from zero. A sprite 1000 units long is held to
  // 0.64.
  const float wanted = std::max({shown.x, shown.y, kLeastDensity}) / kMagnification;
  return std::min(std::exp2(std::ceil(std::log2(wanted))),
                  kLongestSprite / std::max(spriteSize.x, spriteSize.y));
}

std::optional<Color> MiddleColor(const Bitmap& bitmap, const Sprite& sprite) {
  const Padding borders = sprite.Borders();
  const Vec2 density = Vec2(bitmap.size) / sprite.Size();
  // Borders are in sprite units and are scaled to pixels here. The clamp keeps the first pixel
  // inside the bitmap even if a border takes up its whole width.
  const Vec2i first = glm::min(Vec2i(Vec2(borders.left, borders.bottom) * density), bitmap.size - 1);
  const Vec2i end = bitmap.size - Vec2i(Vec2(borders.right, borders.top) * density);
  const Pixel pixel = bitmap.At(first.x, first.y);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      if (bitmap.At(x, y) != pixel) return std::nullopt;
    }
  }
  // Undoes the premultiplied alpha: red 64 at alpha 128 becomes 0.5. The lower bound of 1 avoids
  // dividing by zero for a transparent pixel.
  const Vec3 rgb = Vec3(pixel) / std::max<float>(pixel.a, 1);
  return Color{rgb.r, rgb.g, rgb.b, pixel.a / 255.f};
}

/// With a transparent pixel all round, so that no neighbour bleeds in.
Bitmap Padded(const Bitmap& bitmap) {
  Bitmap padded(bitmap.size + 2);
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) padded.At(x + 1, y + 1) = bitmap.At(x, y);
  }
  return padded;
}

}  // namespace

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
  return (key.subject * 8191 + std::bit_cast<std::uint32_t>(key.resolution)) * 31 + key.variant;
}

Atlas::Atlas(std::function<void()> beforeReset) : beforeReset(std::move(beforeReset)), packer(kSide) {
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kSide, kSide);
  // The packer is still empty, so this cannot call `beforeReset`. `Batch` depends on that, as its
  // buffers do not exist yet while its atlas is constructed.
  Reset();
}

const Atlas::Patch& Atlas::SpritePatch(const Sprite& sprite, Vec2 pixelsPerUnit, bool grey) {
  const float density = PaintedDensity(sprite.Size(), pixelsPerUnit);
  // Sprites are told apart by name alone, so those of one name share their patches.
  const Key key{std::hash<std::string>()(sprite.Name()), density, grey};
  if (const auto known = sprites.find(key); known != sprites.end()) return known->second;

  Bitmap bitmap = sprite.Paint(glm::max(glm::round(sprite.Size() * density), 1.f));
  // Done before the patch is made, so that `middle` is grey too.
  if (grey) std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), Greyed);
  const Patch patch{
      .uv = Store(bitmap), .pixels = Rect::MinMax({}, bitmap.size), .middle = MiddleColor(bitmap, sprite)};
  // Entered only now, because `Store` may have cleared the map.
  return sprites[key] = patch;
}

const Atlas::Patch& Atlas::GlyphPatch(const Glyph& glyph) {
  // One bit for each style: bold with outline is 1 + 4 = 5.
  const Key key{glyph.code, glyph.pixelSize, glyph.bold | glyph.italic << 1 | glyph.outline << 2};
  if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;

  const auto [bitmap, corner] = Fonts::Get().Rasterise(glyph);
  const Patch patch{.uv = Store(bitmap), .pixels = Rect::MinMax(corner, corner + bitmap.size)};
  return glyphs[key] = patch;
}

void Atlas::Reset() {
  packer.Clear();
  sprites.clear();
  glyphs.clear();
  // At the centre of three by three pixels a bilinear sample touches nothing but white.
  Bitmap white({3, 3});
  std::ranges::fill(white.pixels, Pixel(255));
  whiteUv = Store(white).Center();
}

Rect Atlas::Store(const Bitmap& bitmap) {
  const Bitmap padded = Padded(bitmap);
  auto corner = packer.Take(padded.size);
  if (!corner) {
    // Must come before the reset: polygons still waiting refer to pixels that later uploads
    // overwrite.
    beforeReset();
    Reset();
    corner = packer.Take(padded.size).value();
  }
  texture.Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, padded.size.x, padded.size.y, GL_RGBA,
                  GL_UNSIGNED_BYTE, padded.pixels.data());
  // The added 1 steps over the padding: a bitmap 30 wide stored at x = 10 spans 11 to 41, divided
  // by 2048.
  return Rect::MinMax(Vec2(*corner + 1) / Vec2(kSide), Vec2(*corner + 1 + bitmap.size) / Vec2(kSide));
}

}  // namespace engine::ui
