/*
 * Copies pixels out of GL into a picture stored top row first, looks single pixels up by GL's
 * bottom-left coordinates, and writes the result as PNG.
 */
#include "platform/display/picture.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <stb_image_write.h>

namespace platform {
namespace {

constexpr int kChannels = 4;

}  // namespace

Picture::Pixel Picture::At(int x, int y) const {
  if (x < 0 || x >= width || y < 0 || y >= height) {
    throw std::out_of_range(fmt::format("({}, {}) is outside a picture of {} x {}", x, y, width, height));
  }
  // In a picture of 4 x 3, (1, 0) is in stored row 2: pixel 2 * 4 + 1 = 9, byte 36.
  const std::uint8_t* pixel = &rgba[((height - 1 - y) * width + x) * kChannels];
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

Picture ReadFramebuffer(int width, int height) {
  // Four-byte pixels fit GL's default pack alignment of 4, so rows come without padding.
  const int stride = width * kChannels;
  Picture picture{width, height, std::vector<std::uint8_t>(stride * height)};
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());

  const auto row = [&](int index) { return picture.rgba.begin() + index * stride; };
  // GL delivers the bottom row first. Of 5 rows, 0 and 4 swap, then 1 and 3, and row 2 stays.
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
  for (std::size_t alpha = kChannels - 1; alpha < picture.rgba.size(); alpha += kChannels)
    picture.rgba[alpha] = 255;
  return picture;
}

void SavePng(const Picture& picture, const std::filesystem::path& file) {
  std::error_code reportedBelow;
  // A failure here is not reported, because without the folder the write below fails and throws.
  std::filesystem::create_directories(file.parent_path(), reportedBelow);
  if (!stbi_write_png(file.c_str(), picture.width, picture.height, kChannels, picture.rgba.data(), 0)) {
    throw std::runtime_error(fmt::format("Cannot write the picture {}", file.string()));
  }
}

}  // namespace platform
