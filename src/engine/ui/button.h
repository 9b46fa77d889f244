#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace engine {

/// Raises `clicked` for a tap on a graphic on or below its object. Like every listener, it takes no press
/// that began before it had settled under the finger.
class Button final : public Component, public PointerListener {
 public:
  Action<> clicked;
  bool interactable = true;     ///< When false it still swallows presses, but does nothing.
  Ref<engine::Transform> face;  ///< Optional. Dips while held; nothing else may scale it.

  bool TakesPresses() const override { return interactable; }

 private:
  void OnPointerDown(const PointerEvent&) override { Dip(interactable); }
  void OnPointerUp(const PointerEvent&) override { Dip(false); }
  void OnPointerClick(const PointerEvent&) override;

  void Dip(bool down);
};

}  // namespace engine
