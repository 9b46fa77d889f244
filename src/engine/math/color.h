#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Channels run from 0 to 1, as the screen shows them; alpha is not premultiplied.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  /// From "#RRGGBB" or "#RRGGBBAA"; empty for any other text.
  static std::optional<Color> Parse(std::string_view text);

  /// Hue, saturation and value run from 0 to 1; the result is not clamped.
  static Color FromHsv(float hue, float saturation, float value);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  /// Darker below 1 and brighter above; alpha stays.
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

  /// Eight hexadecimal digits: red, green, blue, alpha.
  std::string ToHex() const;

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Mix(Color from, Color to, float t) { return from + (to - from) * t; }

/// A channel as the nearest of 256 levels.
constexpr std::uint8_t ToByte(float channel) {
  return channel >= 1 ? 255 : channel > 0 ? static_cast<std::uint8_t>(channel * 255 + 0.5f) : 0;
}

}  // namespace engine
