/*
 * Goes through the shop item types when the scene starts and announces those whose names stand in
 * the entitlements setting. Names must match exactly, and a name that fits no type is passed over.
 */
#include "services/entitlements/entitlement_announcer.h"

#include <algorithm>

#include "foundation/state/action_manager.h"
#include "foundation/state/game_manager.h"
#include "platform/services.h"

void EntitlementAnnouncer::OnStart() {
  for (const auto& member : engine::kEnumMembers<ShopItemType>) {
    if (std::ranges::count(platform::Current().settings.entitlements, member.name) == 0) continue;
    if (member.value == ShopItemType::NoAds) {
      ActionManager::OnNoADStatusChanged(true);
    } else {
      // The item is captured by value, because the run starts after this loop has ended.
      GameManager::Instance().GameStart.Add(
          this, [item = member.value] { ActionManager::OnShopItemActivated(item); });
    }
  }
}
