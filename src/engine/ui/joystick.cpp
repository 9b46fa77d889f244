/*
 * Turns the finger's place on the pad into a direction through Deflect, which also moves the
 * handle to match.
 */
#include "engine/ui/joystick.h"

#include <algorithm>

#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"

namespace engine {

void Joystick::OnDrag(const PointerEvent& event) {
  const engine::RectTransform& pad = RectTransform();
  const Vec2 finger = ui::ScreenToLocal(pad, event.position);
  const Vec2 reach = (finger - pad.LocalRect().Center()) / (pad.Size() / 2.f);
  // Lengths beyond 1 shrink to 1: (3, 4) becomes (0.6, 0.8).
  Deflect(reach / std::max(1.f, glm::length(reach)));
}

void Joystick::Deflect(Vec2 newDirection) {
  direction = newDirection;
  if (handle) handle->SetAnchoredPosition(direction * RectTransform().Size() / 2.f);
}

}  // namespace engine
