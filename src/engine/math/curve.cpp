#include "engine/math/curve.h"

#include <algorithm>

namespace engine {
namespace {

float Slope(const Curve::Key& a, const Curve::Key& b) { return (b.value - a.value) / (b.time - a.time); }

/// The harmonic mean of the slopes on both sides keeps a run of rising keys rising.
float Tangent(const std::vector<Curve::Key>& keys, std::size_t index) {
  if (index == 0) return Slope(keys[0], keys[1]);
  const float before = Slope(keys[index - 1], keys[index]);
  if (index + 1 == keys.size()) return before;
  const float after = Slope(keys[index], keys[index + 1]);
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::Evaluate(float time) const {
  if (keys.size() < 2) return keys.empty() ? 0 : keys[0].value;
  if (beyond == Beyond::Hold) time = std::clamp(time, keys.front().time, keys.back().time);

  const auto next = std::ranges::upper_bound(keys.begin() + 1, keys.end() - 1, time, {}, &Key::time);
  const auto index = static_cast<std::size_t>(next - keys.begin());
  const Key& from = keys[index - 1];
  const Key& to = keys[index];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rise = to.value - from.value;
  const float straight = from.value + rise * t;
  if (shape == Shape::Straight || t < 0 || t > 1) return straight;

  const float leaving = Tangent(keys, index - 1) * span - rise;
  const float arriving = Tangent(keys, index) * span - rise;
  return straight + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

}  // namespace engine
