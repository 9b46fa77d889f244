/*
 * Compares, converts and picks colours, and sets them on graphics. Hues come about in two ways:
 * GetHueColor maps a number from a range onto a stretch of the spectrum, and GetHSVValue works one
 * out from the red, green and blue channels. The random pick draws on a table that is complete
 * before the program runs.
 */
#include "extension/color_ext.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/graphic.h"
#include "extension/float_ext.h"
#include "extension/ienumerable_ext.h"

namespace BroventGames::ColorExt {
namespace {

// Two values, 0x00FFFF and 0xFF00FF, stand here twice, because each has two keywords.
constexpr auto kKeywordValues = std::to_array<std::uint32_t>(
    {0xF0F8FF, 0xFAEBD7, 0x00FFFF, 0x7FFFD4, 0xF0FFFF, 0xF5F5DC, 0xFFE4C4, 0x000000, 0xFFEBCD, 0x0000FF,
     0x8A2BE2, 0xA52A2A, 0xDEB887, 0x5F9EA0, 0x7FFF00, 0xD2691E, 0xFF7F50, 0x6495ED, 0xFFF8DC, 0xDC143C,
     0x00FFFF, 0x00008B, 0x008B8B, 0xB8860B, 0xA9A9A9, 0x006400, 0xBDB76B, 0x8B008B, 0x556B2F, 0xFF8C00,
     0x9932CC, 0x8B0000, 0xE9967A, 0x8FBC8F, 0x483D8B, 0x2F4F4F, 0x00CED1, 0x9400D3, 0xFF1493, 0x00BFFF,
     0x696969, 0x1E90FF, 0xB22222, 0xFFFAF0, 0x228B22, 0xFF00FF, 0xDCDCDC, 0xF8F8FF, 0xFFD700, 0xDAA520,
     0x808080, 0x008000, 0xADFF2F, 0xF0FFF0, 0xFF69B4, 0xCD5C5C, 0x4B0082, 0xFFFFF0, 0xF0E68C, 0xE6E6FA,
     0xFFF0F5, 0x7CFC00, 0xFFFACD, 0xADD8E6, 0xF08080, 0xE0FFFF, 0xFAFAD2, 0xD3D3D3, 0x90EE90, 0xFFB6C1,
     0xFFA07A, 0x20B2AA, 0x87CEFA, 0x778899, 0xB0C4DE, 0xFFFFE0, 0x00FF00, 0x32CD32, 0xFAF0E6, 0xFF00FF,
     0x800000, 0x66CDAA, 0x0000CD, 0xBA55D3, 0x9370DB, 0x3CB371, 0x7B68EE, 0x00FA9A, 0x48D1CC, 0xC71585,
     0x191970, 0xF5FFFA, 0xFFE4E1, 0xFFE4B5, 0xFFDEAD, 0x000080, 0xFDF5E6, 0x808000, 0x6B8E23, 0xFFA500,
     0xFF4500, 0xDA70D6, 0xEEE8AA, 0x98FB98, 0xAFEEEE, 0xDB7093, 0xFFEFD5, 0xFFDAB9, 0xCD853F, 0xFFC0CB,
     0xDDA0DD, 0xB0E0E6, 0x800080, 0xFF0000, 0xBC8F8F, 0x4169E1, 0x8B4513, 0xFA8072, 0xF4A460, 0x2E8B57,
     0xFFF5EE, 0xA0522D, 0xC0C0C0, 0x87CEEB, 0x6A5ACD, 0x708090, 0xFFFAFA, 0x00FF7F, 0x4682B4, 0xD2B48C,
     0x008080, 0xD8BFD8, 0xFF6347, 0x40E0D0, 0xEE82EE, 0xF5DEB3, 0xFFFFFF, 0xF5F5F5, 0xFFFF00, 0x9ACD32});

}  // namespace

// Built at compile time, so that initialisers of other static objects can already read it. The
// declared size has to match the number of values above, or this does not compile.
constinit const std::array<Color, 140> MyColors::colors = [] {
  std::array<Color, kKeywordValues.size()> table;
  std::ranges::transform(kKeywordValues, table.begin(), [](std::uint32_t rgb) { return Color::Hex(rgb); });
  return table;
}();

Color MyColors::GetRandomColor() { return IEnumerableExt::RandomAt(colors); }

void SetColorAlpha(engine::Ref<engine::Graphic> graphic, float alpha) { graphic->color.a = alpha; }
void SetColor(engine::Ref<engine::Graphic> graphic, Color color) { graphic->color = color; }

// Each channel is held against the threshold by itself, and a gap equal to it still passes. A
// negative threshold makes even equal colours differ.
bool SafeColorEquals(Color a, Color b, float threshold) {
  const Color gap = a - b;
  return std::abs(gap.r) <= threshold && std::abs(gap.g) <= threshold && std::abs(gap.b) <= threshold;
}

float GetHueValue(float value, float minRange, float maxRange, float spectrumMinValue,
                  float spectrumMaxValue) {
  return FloatExt::Remap(value, minRange, maxRange, spectrumMinValue, spectrumMaxValue);
}

Color GetHueColor(float val, float minRange, float maxRange, float saturation, float value,
                  engine::Vec2 spectrumValues) {
  // The x of `spectrumValues` is the hue for `minRange` and the y the one for `maxRange`.
  return Color::FromHsv(GetHueValue(val, minRange, maxRange, spectrumValues.x, spectrumValues.y), saturation,
                        value);
}

Hsv GetHSVValue(Color color) {
  const auto [low, high] = std::minmax({color.r, color.g, color.b});
  const float range = high - low;
  // A grey has no hue and would divide by zero below, so its hue and saturation are given as 0.
  if (range == 0 || high == 0) return {0, 0, high};
  // The largest channel chooses the third of the colour circle, counted in sixths: around 0 for
  // red, 2 for green and 4 for blue.
  const float sector = high == color.r   ? (color.g - color.b) / range
                       : high == color.g ? 2 + (color.b - color.r) / range
                                         : 4 + (color.r - color.g) / range;
  // Between red and blue the sector can be negative, and `fract` wraps it round. The colour (1, 0,
  // 0.5) has sector -0.5 and so a hue of about 0.917.
  return {glm::fract(sector / 6), range / high, high};
}

}  // namespace BroventGames::ColorExt
