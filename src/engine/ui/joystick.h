#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace engine {

/// An on-screen stick: its own rectangle is the pad, and a finger on it deflects the handle.
class Joystick final : public Component, public PointerListener, public DragListener {
 public:
  Ref<engine::RectTransform> handle;  ///< Optional; a centred child.

  /// Zero at rest, and of length 1 at the pad's rim and beyond.
  Vec2 Direction() const { return direction; }

 private:
  void OnDisable() override { Deflect({}); }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnPointerUp(const PointerEvent&) override { Deflect({}); }
  void OnDrag(const PointerEvent& event) override;

  void Deflect(Vec2 newDirection);

  Vec2 direction;
};

}  // namespace engine
