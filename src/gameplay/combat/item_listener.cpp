/*
 * Keeps the player's bonuses as plain numbers and publishes them as queries on ActionManager.
 * Gift, offer and shop events change the fields; the queries read them when asked, so a change
 * counts from the next call on. Gifts add to a field, while timed offers and entitlements have
 * fields of their own that are set outright. The sources can thus come and go without disturbing
 * each other.
 */
#include "gameplay/combat/item_listener.h"

#include "engine/core/random.h"
#include "foundation/framework/prefab_manager.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/gift_data.h"

namespace {

constexpr float kFireRatePerTapAmount = 0.5f;

// The comparison is strict: 25 passes on a draw of 24 and fails on 25, and a chance of 0 never
// passes.
bool Roll(float percentage) { return percentage > static_cast<float>(engine::random::Range(0, 100)); }

}  // namespace

void ItemListener::OnCreate() {
  // The configured rate is the starting value to which card gifts add; the other chances start at
  // 0.
  cardDropRate = RemoteManager::Instance().CardDropRate();
  PublishQueries();
  ActionManager::OnInventoryGiftEarned.Add(this, [this](auto gifts) { ApplyGifts(gifts, 1); });
  ActionManager::OnInventoryGiftRemoved.Add(this, [this](auto gifts) { ApplyGifts(gifts, -1); });
  ActionManager::OnRWOfferActivated.Add(this, [this](OfferType offer) { SetOfferRunning(offer, true); });
  ActionManager::OnRWOfferCompleted.Add(this, [this](OfferType offer) { SetOfferRunning(offer, false); });
  ActionManager::OnShopItemActivated.Add(this, &ItemListener::OnShopItemActivated);
}

void ItemListener::PublishQueries() {
  ActionManager::DamageMultiplier.Set(this, [this] {
    // Gifts add up inside their own factor, and the factors multiply: gifts of 0.1 and 0.2 make
    // 1.3, which a running boost of 2 raises to 2.6.
    return damageBoostRW * damageBoostEntitled * goldenGunDamageBoostRW * damageGiftMultiplier;
  });
  ActionManager::IncomeMultiplier.Set(
      this, [this] { return incomeBoostRW * incomeBoostEntitled * incomeGiftMultiplier; });
  ActionManager::FireRateMultiplier.Set(this, [this] {
    // The base of 1 is added here, which is why fireRateMultiplier starts at 0, unlike the damage
    // and income fields. Gifts of 0.25 and a tap amount of 0.5 give 0.25 + 0.25 + 1 = 1.5. Guns
    // divide their period by this.
    return fireRateMultiplier + (ActionManager::GetTapAmount() * kFireRatePerTapAmount + 1);
  });
  ActionManager::SpeedValue.Set(this, [this] { return speedGiftValue; });
  ActionManager::DiscountRate.Set(this, [this] { return discountRate; });
  ActionManager::CardDropRate.Set(this, [this] { return cardDropRate; });
  // Each call draws again, so a caller that needs one answer twice must keep it.
  ActionManager::IsCriticalHit.Set(this, [this] { return Roll(criticalHitChance); });
  ActionManager::HasExplosiveAmmo.Set(this, [this] { return Roll(explosiveAmmoRate); });
  ActionManager::HasPiercing.Set(this, [this] { return Roll(piercingRate); });
  ActionManager::HasExtraWagon.Set(this, [this] { return Roll(extraWagonChance); });
  ActionManager::HasExtraMergeLevel.Set(this, [this] { return Roll(extraMergeLevelChance); });
  ActionManager::HasCardDropChance.Set(this, [this] { return Roll(cardDropRate); });
  ActionManager::HasDropBombChance.Set(this, [this] { return Roll(dropBombRate); });
}

void ItemListener::ApplyGifts(std::span<const InventoryGiftData> gifts, float sign) {
  for (const InventoryGiftData& gift : gifts) {
    // Removal subtracts what earning added, so a gift must come back with the same value to cancel
    // out. Kinds without a field are skipped.
    if (float* field = FieldOf(gift.giftType)) *field += sign * gift.value;
  }
}

float* ItemListener::FieldOf(InventoryElementType card) {
  using enum InventoryElementType;
  switch (card) {
    case Damage:
      return &damageGiftMultiplier;
    case Income:
      return &incomeGiftMultiplier;
    case Speed:
      return &speedGiftValue;
    case FireRate:
      return &fireRateMultiplier;
    case CriticalHitChance:
      return &criticalHitChance;
    case CardDropRate:
      return &cardDropRate;
    case ExplosiveAmmoRate:
      return &explosiveAmmoRate;
    case PiercingRate:
      return &piercingRate;
    case ExtraWagonChance:
      return &extraWagonChance;
    case ExtraMergeLevelChance:
      return &extraMergeLevelChance;
    case DiscountRate:
      return &discountRate;
    case DropBomb:
      return &dropBombRate;
    default:
      return nullptr;
  }
}

void ItemListener::SetOfferRunning(OfferType offer, bool running) {
  const RemoteManager& remoteManager = RemoteManager::Instance();
  if (offer == OfferType::Income) {
    // Set, not multiplied, so a repeated activation does not stack, and the end goes back to the
    // neutral 1.
    incomeBoostRW = running ? remoteManager.IncomeMultiplierRW() : 1;
  } else if (offer == OfferType::GoldenGun) {
    goldenGunDamageBoostRW = running ? remoteManager.GoldenGunDamageMultiplierRW() : 1;
  } else if (offer == OfferType::DamageBoost) {
    damageBoostRW = running ? remoteManager.DamageMultiplierRW() : 1;
  } else if (offer == OfferType::Airstrike && running) {
    // Only the start matters here, since the Helicopter listens for the end of the offer itself.
    prefabManager->CreateAirstrike();
  }
}

void ItemListener::OnShopItemActivated(ShopItemType item) {
  if (item == ShopItemType::IncomeBoost) {
    // Kept apart from the timed boost, whose end would otherwise reset it. Nothing in this class
    // takes an entitlement back.
    incomeBoostEntitled = RemoteManager::Instance().IncomeMultiplierEntitlement();
  } else if (item == ShopItemType::DamageBoost) {
    damageBoostEntitled = RemoteManager::Instance().DamageMultiplierEntitlement();
  } else if (item == ShopItemType::AirStrikeBundle) {
    prefabManager->CreateAirstrike();
  }
}
