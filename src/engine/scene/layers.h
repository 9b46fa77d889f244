#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;

inline constexpr int kDefaultLayer = 0;  ///< Named "Default".
inline constexpr int kUiLayer = 5;       ///< Named "UI".
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << (layer & 31); }

/// Throws `std::invalid_argument` when no layer has that name.
int LayerNamed(std::string_view name);

}  // namespace engine
