#include "panels/gifts/daily_gift_panel_settings.h"

#include <algorithm>

#include "extension/log.h"

engine::Ref<engine::SceneObject> DailyGiftPanelSettings::GetProductButton(
    PurchaseType purchaseType, StoreButtonType buttonType, engine::Ref<engine::Transform> parent) const {
  const auto family = std::ranges::find(storeButtons, purchaseType, &PurchasableItemButton::purchaseType);
  if (family != storeButtons.end()) {
    const auto size = std::ranges::find(family->buttonData, buttonType, &StoreButtonData::storeButtonType);
    if (size != family->buttonData.end() && size->buttonPrefab) return size->buttonPrefab.Instantiate(parent);
  }
  BroventGames::Log::ErrorMessage("Exception occurred -> there is no card of that size");
  return {};
}
