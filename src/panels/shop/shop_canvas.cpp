/*
 * Provides the shop's data, and lets status changes from the hub open or close its panel while a
 * hold keeps track of being open.
 */
#include "panels/shop/shop_canvas.h"

#include "foundation/analytics/report.h"
#include "foundation/state/action_manager.h"
#include "panels/shop/shop_data_manager.h"
#include "panels/shop/shop_tap_menu.h"

void ShopCanvas::OnCreate() {
  shopDataManager->Init();
  ActionManager::GetShopData.Set(this, [this] { return shopDataManager; });
}

void ShopSliderManager::OnCreate() {
  SetActivePanel(false);
  ActionManager::OnShopStatusChanged.Add(this, &ShopSliderManager::OnShopStatusChanged);
  ActionManager::ActivateShopTab.Add(this, &ShopSliderManager::ActivateShopTab);
}

void ShopSliderManager::OnShopStatusChanged(CallbackStatus status) {
  // Every status but Start closes the shop.
  const bool open = status == CallbackStatus::Start;
  if (hold.Set(open)) SetActivePanel(open);
}

void ShopSliderManager::ActivateShopTab(ShopTabButtonTypes type) {
  const auto menu = Object().GetComponentInChildren<ShopTapMenu>(engine::Inactive::Include);
  if (hold.IsHeld()) return menu->SetTab(type);
  // The tab has to be chosen before Start is sent: the menu scrolls to it in OnEnable, when the
  // panel opens.
  menu->SetInitialTapType(type);
  ActionManager::OnShopStatusChanged(CallbackStatus::Start);
  ReportButton("shop_tab");
}
