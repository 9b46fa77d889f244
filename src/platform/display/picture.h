#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

/// What was on the screen: rows from the top, four bytes a pixel.
struct Picture {
  struct Pixel {
    int r = 0, g = 0, b = 0, a = 0;  ///< 0 to 255.
    bool operator==(const Pixel&) const = default;
  };

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  /// Counted like the screen's pixels, from the bottom left. Throws outside the picture.
  Pixel At(int x, int y) const;

  bool operator==(const Picture&) const = default;
};

/// The bound framebuffer of the current GL context, opaque as a display shows it.
Picture ReadFramebuffer(int width, int height);

/// Creates the file's folder if need be. Throws when the file cannot be written.
void SavePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace platform
