/*
 * Converts colours from and to hexadecimal text, and from hue, saturation and value.
 */
#include "engine/math/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
  if (!text.starts_with('#') || !(hasAlpha || text.size() == std::string_view("#RRGGBB").size())) return {};
  const char* end = text.data() + text.size();
  std::uint32_t digits = 0;
  // Parsing stops at the first character that is no hexadecimal digit, so `end` is reached only if
  // all are.
  if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return {};
  // "#FF000080" splits into 0xFF0000 and an alpha of 128/255.
  return hasAlpha ? Hex(digits >> 8, static_cast<float>(digits & 0xFF) / 255) : Hex(digits);
}

Color Color::FromHsv(float hue, float saturation, float value) {
  const auto channel = [&](float offset) {
    // Subtracting the floor wraps the hue, so 1.25 equals 0.25. Hue 0 at full saturation and value
    // gives sectors 5, 3 and 1, hence 1, 0, 0: red.
    const float sector = std::fmod(offset + (hue - std::floor(hue)) * 6, 6.f);
    return value * (1 - saturation * std::clamp(std::min(sector, 4 - sector), 0.f, 1.f));
  };
  return {channel(5), channel(3), channel(1)};
}

std::string Color::ToHex() const {
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

}  // namespace engine
