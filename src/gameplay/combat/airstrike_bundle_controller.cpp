/*
 * Listens from its creation for activated shop items, and deactivates its object when the item is
 * its own `itemType`.
 */
#include "gameplay/combat/airstrike_bundle_controller.h"

#include "engine/scene/scene_object.h"
#include "foundation/state/action_manager.h"

void AirstrikeBundleController::OnCreate() {
  ActionManager::OnShopItemActivated.Add(this, &AirstrikeBundleController::OnShopItemActivated);
}

void AirstrikeBundleController::OnShopItemActivated(ShopItemType activated) {
  if (activated == itemType) Object().SetActive(false);
}
