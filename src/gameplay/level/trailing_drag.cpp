/*
 * Closes a tenth of the gap to the finger each frame and reports what is left: under a resting
 * finger a drag of 1 becomes 0.9, then 0.81.
 */
#include "gameplay/level/trailing_drag.h"

#include "engine/render/camera.h"

namespace {

constexpr float kCatchUpPerFrame = 0.1f;

}  // namespace

void TrailingDrag::Follow(const engine::Camera& ortho) {
  firstPos = glm::mix(firstPos, mousePos, kCatchUpPerFrame);

  const auto touches = engine::input::Touches();
  if (touches.empty() || touches.front().IsLifted()) {
    diff = {};
    return;
  }
  mousePos = ortho.ScreenToWorldPoint({touches.front().position, 0});
  // A new touch starts with no drag, wherever the last one ended.
  if (touches.front().phase == engine::TouchPhase::Began) firstPos = mousePos;
  diff = mousePos - firstPos;
}
