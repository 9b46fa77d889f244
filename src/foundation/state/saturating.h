#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// The sum, or the nearer end of the range of `int` when it lies outside.
constexpr int SaturatingAdd(int a, int b) {
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}
