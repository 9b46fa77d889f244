#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

/// Red, green, blue and alpha, premultiplied.
using Pixel = glm::vec<4, std::uint8_t>;

/// The grey of the same brightness.
inline Pixel Greyed(Pixel pixel) {
  return {Vec3i((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) / 256), pixel.a};
}

/// Pixels in rows from the bottom up.
struct Bitmap {
  Vec2i size;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  explicit Bitmap(Vec2i size) : size(size), pixels(static_cast<std::size_t>(size.x * size.y)) {}

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y * size.x + x)]; }
  Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y * size.x + x)]; }

  /// The same picture with another number of pixels: averaged when smaller, interpolated when larger.
  Bitmap Resized(Vec2i newSize) const;
};

}  // namespace engine
