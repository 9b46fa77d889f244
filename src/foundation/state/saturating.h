#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

/// Cuts towards zero and stops at the ends of the range of `int`. Not-a-number gives 0.
inline int SaturatingInt(double value) {
  using Limits = std::numeric_limits<int>;
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// The sum, or the nearer end of the range of `int` when it lies outside.
inline int SaturatingAdd(int a, int b) { return SaturatingInt(static_cast<double>(a) + b); }
