#pragma once

#include <memory>
#include <span>

#include "engine/scene/component.h"
#include "foundation/state/enums.h"

class PrefabManager;
struct InventoryGiftData;

/// Adds up what cards, offers and entitlements grant, and answers the hub's multipliers and chances with it.
class ItemListener final : public engine::Component {
 public:
  std::shared_ptr<PrefabManager> prefabManager;  ///< Makes the air support.

 private:
  void OnCreate() override;
  void PublishQueries();
  /// `sign` is 1 for gifts that are earned and -1 for those that are removed.
  void ApplyGifts(std::span<const InventoryGiftData> gifts, float sign);
  /// Null for a kind that changes nothing.
  float* FieldOf(InventoryElementType card);
  void SetOfferRunning(OfferType offer, bool running);
  void OnShopItemActivated(ShopItemType item);

  float damageBoostRW = 1;
  float damageBoostEntitled = 1;
  float goldenGunDamageBoostRW = 1;
  float damageGiftMultiplier = 1;
  float incomeBoostRW = 1;
  float incomeBoostEntitled = 1;
  float incomeGiftMultiplier = 1;
  float fireRateMultiplier = 0;
  float speedGiftValue = 0;
  float discountRate = 0;  ///< A fraction of the price.

  // Percentages.
  float criticalHitChance = 0;
  float explosiveAmmoRate = 0;
  float piercingRate = 0;
  float extraWagonChance = 0;
  float extraMergeLevelChance = 0;
  float dropBombRate = 0;
  float cardDropRate = 0;
};
