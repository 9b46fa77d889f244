/*
 * Shows the inventory's button and passes its clicks to the callback given to Init.
 */
#include "panels/inventory/inventory_panel_activation_button.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "foundation/analytics/report.h"

void InventoryPanelActivationButton::Init(engine::Action<> callback) {
  buttonCallback = std::move(callback);
  ControlButtonStatus(true);
  engine::Action<>& clicked = Object().GetComponent<engine::Button>()->clicked;
  // Init can run more than once, after the tutorials and after the first card. Removing the
  // earlier handler keeps one click from opening the panel twice.
  clicked.RemoveAll(this);
  clicked.Add(this, &InventoryPanelActivationButton::OnButtonClicked);
}

void InventoryPanelActivationButton::ControlButtonStatus(bool active) {
  const auto buttonCanvasGroup = Object().GetComponent<engine::CanvasGroup>();
  // Only the look and the input change; the object stays active and can serve as a target.
  buttonCanvasGroup->alpha = active ? 1 : 0;
  buttonCanvasGroup->interactable = active;
}

void InventoryPanelActivationButton::OnButtonClicked() {
  buttonCallback();
  ReportEvent("inventory_pnl_btn");
}
