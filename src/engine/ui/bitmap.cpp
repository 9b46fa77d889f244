/*
 * Resizes with a separable filter: one pass resamples the rows and swaps the axes, so a second
 * pass resamples the columns and swaps them back. Values stay floats from end to end, on the 0 to
 * 255 scale, and are rounded to bytes once.
 */
#include "engine/ui/bitmap.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The Catmull-Rom kernel, which keeps edges crisper than a straight blend does.
float Kernel(float distance) {
  const float x = std::abs(distance);
  if (x < 1) return (1.5f * x - 2.5f) * x * x + 1;
  return x < 2 ? ((-0.5f * x + 2.5f) * x - 4) * x + 2 : 0;
}

/// Resamples every row to `width` pixels and returns the result with rows and columns swapped.
std::vector<Vec4> ResampleAndTranspose(const std::vector<Vec4>& source, Vec2i size, int width) {
  std::vector<Vec4> result(static_cast<std::size_t>(width * size.y));
  const float step = static_cast<float>(size.x) / width;
  const float spread = std::max(step, 1.f);
  std::vector<float> weights;
  for (int x = 0; x < width; ++x) {
    const float centre = (x + 0.5f) * step - 0.5f;
    // Shrinking widens the kernel by `spread`, so that no source pixel is skipped. From 400 to 100
    // pixels, target 0 has its centre at 1.5 and takes source pixels 0 to 9.
    const int first = std::max(0, static_cast<int>(std::ceil(centre - 2 * spread)));
    const int last = std::min(size.x - 1, static_cast<int>(centre + 2 * spread));
    float total = 0;
    weights.clear();
    for (int i = first; i <= last; ++i) total += weights.emplace_back(Kernel((i - centre) / spread));

    for (int y = 0; y < size.y; ++y) {
      Vec4 sum;
      for (int i = first; i <= last; ++i) sum += source[y * size.x + i] * weights[i - first];
      // The division makes up for weights that the bitmap's edge cuts off.
      result[x * size.y + y] = sum / total;
    }
  }
  return result;
}

}  // namespace

Bitmap Bitmap::Resized(Vec2i newSize) const {
  if (newSize == size) return *this;
  Bitmap result(newSize);
  if (pixels.empty()) return result;

  const auto columns = ResampleAndTranspose({pixels.begin(), pixels.end()}, size, newSize.x);
  const auto rows = ResampleAndTranspose(columns, {size.y, newSize.x}, newSize.y);
  std::ranges::transform(rows, result.pixels.begin(), [](Vec4 value) {
    // The kernel's negative parts can overshoot. Colour is held to alpha, as premultiplied pixels
    // need, and 0.5 turns truncation into rounding.
    return Pixel(glm::clamp(value, 0.f, std::clamp(value.a, 0.f, 255.f)) + 0.5f);
  });
  return result;
}

}  // namespace engine
