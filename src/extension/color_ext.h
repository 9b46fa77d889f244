#pragma once

#include <array>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {
class Graphic;
}

/// Hue, saturation and value run from 0 to 1.
namespace BroventGames::ColorExt {

using engine::Color;

inline Color SetColorAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
void SetColorAlpha(engine::Ref<engine::Graphic> graphic, float alpha);
void SetColor(engine::Ref<engine::Graphic> graphic, Color color);

/// Alpha does not count.
bool SafeColorEquals(Color a, Color b, float threshold);

inline Color MixColorCMY(Color a, Color b) { return (a * b).WithAlpha(1); }
inline Color MixColorRGB(Color a, Color b) { return ((a + b) * 0.5f).WithAlpha(1); }

/// Maps `value` from its range onto the spectrum, without clamping.
float GetHueValue(float value, float minRange, float maxRange, float spectrumMinValue,
                  float spectrumMaxValue);
Color GetHueColor(float val, float minRange, float maxRange, float saturation, float value,
                  engine::Vec2 spectrumValues);

inline Color ConvertHSV2Color(float H, float S, float V) { return Color::FromHsv(H, S, V); }

struct Hsv {
  float hue = 0;
  float saturation = 0;
  float value = 0;
};

Hsv GetHSVValue(Color color);

namespace MyColors {

/// The CSS colour keywords, in alphabetical order.
extern const std::array<Color, 140> colors;

Color GetRandomColor();

}  // namespace MyColors
}  // namespace BroventGames::ColorExt
