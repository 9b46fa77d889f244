#pragma once

#include <cmath>
#include <concepts>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

/// Any value that can be tweened, as up to four numbers.
struct TweenValue {
  glm::dvec4 numbers;

  TweenValue(double all) : numbers(all) {}
  TweenValue(Vec2 v) : numbers(v, 0, 0) {}
  TweenValue(Vec3 v) : numbers(v, 0) {}
  TweenValue(Color c) : numbers(c.r, c.g, c.b, c.a) {}
  explicit TweenValue(glm::dvec4 numbers) : numbers(numbers) {}

  /// An `int` is rounded to the nearest.
  template <class T>
  T As() const {
    if constexpr (std::same_as<T, int>) {
      return static_cast<int>(std::lround(numbers.x));
    } else if constexpr (std::floating_point<T>) {
      return static_cast<T>(numbers.x);
    } else if constexpr (std::same_as<T, Color>) {
      const Vec4 channels(numbers);
      return {channels.r, channels.g, channels.b, channels.a};
    } else {
      return T(numbers);
    }
  }
};

}  // namespace engine
