#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace engine {

/// Raises `clicked` for a tap on a graphic on or below its object, when the press began after the button
/// was last shown: a finger that was already down when it appeared meant something else.
class Button final : public Component, public PointerListener {
 public:
  Action<> clicked;
  bool interactable = true;     ///< When false it still swallows presses, but does nothing.
  Ref<engine::Transform> face;  ///< Optional. Dips while held; nothing else may scale it.

 private:
  void OnEnable() override;
  void OnPointerDown(const PointerEvent&) override { Dip(interactable); }
  void OnPointerUp(const PointerEvent&) override { Dip(false); }
  void OnPointerClick(const PointerEvent&) override;

  void Dip(bool down);

  long shownInFrame = 0;
};

}  // namespace engine
