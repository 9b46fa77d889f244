/*
 * Tells flights where a currency's counter stands, and raises the counters' canvas while at least
 * one panel asks for it. Both services are reached through ActionManager.
 */
#include "panels/hud/status_bar_fields_controller.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "foundation/state/action_manager.h"

void StatusBarFieldsController::OnCreate() {
  fieldsCanvas = Object().GetComponent<engine::Canvas>();
  // Kept before any request can raise the canvas, as it is the order to return to.
  defaultCanvasOrder = fieldsCanvas->sortingOrder;
  ActionManager::GetCurrencyPlaceTR.Add(this, &StatusBarFieldsController::GetCurrencyPlaceTR);
  ActionManager::ChangeCurrencyFieldsVisibilityPriority.Add(
      this, &StatusBarFieldsController::ChangeCurrencyFieldsVisibilityPriority);
}

engine::Ref<engine::Transform> StatusBarFieldsController::GetCurrencyPlaceTR(CurrencyType cType) const {
  const auto found = std::ranges::find(statusBarFields, cType, &StatusBarField::currencyType);
  return found == statusBarFields.end() ? nullptr : found->fieldTR;
}

void StatusBarFieldsController::ChangeCurrencyFieldsVisibilityPriority(bool highestPriority) {
  // Two requests and one release leave 1, so the canvas stays raised. A surplus release stops at
  // 0; at -1 it would swallow the next request.
  openRequests = std::max(0, openRequests + (highestPriority ? 1 : -1));
  fieldsCanvas->sortingOrder = openRequests > 0 ? kRaisedOrder : defaultCanvasOrder;
}
