#pragma once

#include <optional>

#include "engine/core/devices.h"

namespace platform {

/// No window can be made narrower or lower than this many pixels.
inline constexpr int kSmallestSide = 160;

/// What the user asked of the screen. Whatever is left out is as on a common phone.
struct ScreenRequest {
  std::optional<glm::ivec2> size;  ///< Pixels.
  std::optional<float> dpi;

  /// A screen of that many pixels. Unless a dpi was asked for it is as tall as a phone, whatever monitor it
  /// is on, so that only a clearly wider shape counts as a tablet.
  engine::ScreenInfo Describe(glm::ivec2 pixels) const {
    return {
        .width = pixels.x, .height = pixels.y, .dpi = dpi.value_or(kPhone.dpi * pixels.y / kPhone.height)};
  }

  glm::ivec2 SizeOrDefault() const { return size.value_or(glm::ivec2(kPhone.width, kPhone.height)); }

 private:
  static constexpr engine::ScreenInfo kPhone{};
};

}  // namespace platform
