#pragma once

#include "engine/tween/tween.h"

/// Draws the eye: grows to `factor` times the present scale in `seconds` and back, without end and in real
/// time.
inline engine::Tween Pulse(engine::Transform& target, float factor, float seconds) {
  return engine::tween::Scale(target, target.LocalScale() * factor, seconds)
      .Loops(engine::kEndless, engine::Loop::Yoyo)
      .RealTime();
}
