#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween_value.h"

namespace engine::detail {

/// What a tween does to its target. It knows nothing of time, eases or loops.
class Motion {
 public:
  virtual ~Motion() = default;

  /// Fixes the start and the end, once, before any `Apply`. Without `start` it is the target's own value.
  virtual void Begin(bool relative, std::optional<TweenValue> start) = 0;

  /// 0 is the start and 1 the end; overshooting eases and incremental loops go beyond.
  virtual void Apply(double progress) = 0;

  virtual std::vector<Vec3> PathPoints(int /*subdivisions*/) const { return {}; }
};

}  // namespace engine::detail
