/*
 * Animates both end widths of a line with two tweens that share one duration and one easing.
 */
#pragma once

#include "engine/render/line_renderer.h"
#include "engine/tween/tween.h"

namespace BroventGames::TweenExt {

inline void DoResize(engine::Ref<engine::LineRenderer> line, float startWidth, float endWidth, float time,
                     engine::Ease ease) {
  engine::tween::Field(line, line->startWidth, startWidth, time).Ease(ease);
  engine::tween::Field(line, line->endWidth, endWidth, time).Ease(ease);
}

}  // namespace BroventGames::TweenExt
