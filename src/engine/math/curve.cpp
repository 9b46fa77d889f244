/*
 * Evaluates a curve by interpolating between the two keys around a time.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace engine {

float Curve::Evaluate(float time) const {
  if (keys.size() < 2) return keys.empty() ? 0 : keys[0].value;
  if (beyond == Beyond::Hold) time = std::clamp(time, keys.front().time, keys.back().time);

  // Leaving out both end keys guarantees a neighbour on each side; times beyond the ends use the
  // outermost segment.
  const auto next = std::ranges::upper_bound(keys.begin() + 1, keys.end() - 1, time, {}, &Key::time);
  const Key& from = next[-1];
  return from.value + (next->value - from.value) * ((time - from.time) / (next->time - from.time));
}

}  // namespace engine
