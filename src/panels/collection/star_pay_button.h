#pragma once

#include "panels/collection/star_info_panel.h"

/// Pays into the star brick by brick, from its own position, for as long as it is held.
class StarPayButton final : public engine::Component, public engine::PointerListener {
 public:
  engine::Ref<StarInfoPanel> starInfoPanel;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 private:
  engine::Routine PayBrickByBrick();

  engine::RoutineHandle payCoroutine;
};
