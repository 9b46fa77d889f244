#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// A colour in four bytes.
struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static constexpr Rgba From(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

  bool operator==(const Rgba&) const = default;
};

/// An image in memory, row by row from the bottom. Alpha is not premultiplied.
struct Texture {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;

  Texture() = default;
  Texture(int width, int height, Rgba fill = {})
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  Rgba& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Rgba At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
