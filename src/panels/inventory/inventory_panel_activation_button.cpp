#include "panels/inventory/inventory_panel_activation_button.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "foundation/analytics/fb_init.h"
#include "foundation/state/pref_manager.h"

void InventoryPanelActivationButton::Init(engine::Action<> callback) {
  buttonCallback = std::move(callback);
  ControlButtonStatus(true);
  engine::Action<>& clicked = Object().GetComponent<engine::Button>()->clicked;
  clicked.RemoveAll(this);
  clicked.Add(this, &InventoryPanelActivationButton::OnButtonClicked);
}

void InventoryPanelActivationButton::ControlButtonStatus(bool active) {
  const auto buttonCanvasGroup = Object().GetComponent<engine::CanvasGroup>();
  buttonCanvasGroup->alpha = active ? 1 : 0;
  buttonCanvasGroup->interactable = active;
}

void InventoryPanelActivationButton::OnButtonClicked() {
  buttonCallback();
  FB_Init::Instance().CustomEvent("inventory_pnl_btn", PrefManager::GetLevel());
}
