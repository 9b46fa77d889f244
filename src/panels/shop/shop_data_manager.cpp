/*
 * Looks up tab sprites by type and makes sure that a stored shop record exists.
 */
#include "panels/shop/shop_data_manager.h"

#include <algorithm>

#include "foundation/persistence/data_manager.h"

engine::Sprite ShopSprites::GetTabSprite(ShopTabButtonTypes type) const {
  const auto found = std::ranges::find(tabBackGround, type, &ShopTabSpriteInfo::shopTabType);
  return found == tabBackGround.end() ? engine::Sprite() : found->previewSprite;
}

void ShopDataManager::Init() {
  shopData.reset();
  if (!DataManager::HasJSONData<ShopData>()) SetDefaultData();
}

// emplace() replaces the record in memory and hands that same object to the writer, so both agree.
void ShopDataManager::SetDefaultData() { DataManager::WriteJson(shopData.emplace(), /*append=*/false); }
