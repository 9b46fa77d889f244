#include "engine/math/color.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace engine {

Color Color::FromHsv(float hue, float saturation, float value) {
  const auto channel = [&](float offset) {
    const float sector = std::fmod(offset + (hue - std::floor(hue)) * 6, 6.f);
    return value * (1 - saturation * std::clamp(std::min(sector, 4 - sector), 0.f, 1.f));
  };
  return {channel(5), channel(3), channel(1)};
}

std::string Color::ToHex() const {
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

}  // namespace engine
