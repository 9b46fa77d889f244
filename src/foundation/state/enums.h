#pragma once

#include "engine/core/enum.h"

// The enumerations that several layers share. Their numbers are stored in save files, and their names in
// assets, preference keys, remote texts and analytics events: change neither.

// Currencies, rewards and payment.

ENGINE_ENUM(CurrencyType, (None, -1), (Gold, 0), (Money, 1), (Gem, 2), (Ticket, 3));

ENGINE_ENUM(GiftType, (Default, 0), (Gem, 1), (Money, 2), (Ticket, 3), (AutoTap, 10), (IncomeBoost, 11),
            (DamageBoost, 12), (NoAds, 13), (Airstrike, 14));

/// The ways in which a pay button can be paid; `RW` is a rewarded advertisement.
ENGINE_ENUM(ActivationFieldType, (None, -1), (FirstFree, 0), (RW, 1), (Ticket, 2), (Currency, 3), (Max, 4));

ENGINE_ENUM(RewardedAdResult, (Failed, 0), (Skipped, 1), (Succeeded, 2));

// Offers and entitlements.

ENGINE_ENUM(OfferType, (None, -1), (AutoTap, 0), (Income, 1), (GoldenGun, 2), (DamageBoost, 3),
            (Airstrike, 4));

ENGINE_ENUM(OfferActivationStatus, (Success, 0), (Fail, 1));

ENGINE_ENUM(OfferPanelType, (RWOfferPanel, 0));

ENGINE_ENUM(ShopItemType, (AutoTap, 0), (DamageBoost, 1), (NoAds, 2), (IncomeBoost, 3),
            (AirStrikeBundle, 55));

// Levels, the train and its upgrades.

ENGINE_ENUM(LevelType, (Standard, 0), (Collection, 1));

ENGINE_ENUM(WagonType, (Standart, 0));

ENGINE_ENUM(LocomotiveDirection, (Backward, -1), (Forward, 1));

ENGINE_ENUM(MovementStatus, (Idle, 0), (Walking, 1), (Running, 2));

/// The descriptions go into the names of analytics events.
ENGINE_ENUM(IncrementButtonType, (AddWagon, 0, "addwagon"), (Merge, 1, "merge"), (Income, 2, "income"),
            (Speed, 3, "speed"));

/// The kinds of stat card.
ENGINE_ENUM(InventoryElementType, (None, -1), (Damage, 0), (Income, 1), (Speed, 2), (FireRate, 3),
            (CriticalHitChance, 4), (CardDropRate, 5), (ExplosiveAmmoRate, 6), (PiercingRate, 7),
            (ExtraWagonChance, 8), (ExtraMergeLevelChance, 9), (DiscountRate, 10), (DropBomb, 11));

// Panels.

ENGINE_ENUM(AchievementType, (None, -1), (Money, 0), (Merge, 1), (BuyWagon, 2), (UseOffer, 3),
            (DemolishBuilding, 4));

ENGINE_ENUM(TutorialStepType, (None, -1), (AddWagon, 0), (MergeWagon, 1), (AddMoreWagon, 2), (AutoTap, 3));

ENGINE_ENUM(TutorialExtraStepType, (None, -1), (ClickInventory, 0), (BrickArea, 1));

ENGINE_ENUM(CallbackStatus, (Start, 0), (Complete, 1), (Failed, 2));

ENGINE_ENUM(ShopTabButtonTypes, (PowerUps, 0), (MoneyPacks, 1), (TicketPacks, 2), (GemPacks, 3));

ENGINE_ENUM(StatisticCardType, (EnemyKill, 0), (GameTime, 1));

/// The menu buttons that unlock at a level.
ENGINE_ENUM(UIButtonType, (Shop, 0), (Spin, 1), (FreeGift, 2));

// Sounds, effects and materials.

namespace BroventGames {
ENGINE_ENUM(SoundType, (Default, 0), (SpinTick, 1), (Bullet, 2));
}
using BroventGames::SoundType;

ENGINE_ENUM(ParticleType, (Default, 0), (ChibiPopParticle, 1), (HitDustExplosion, 2), (CriticalHit, 3),
            (ExplosiveAmmo, 4), (ExplosiveRocket, 5), (NukeExplosion, 6), (TapBurst, 7));

ENGINE_ENUM(ItemType, (Turret, 0), (Wagon, 1));

ENGINE_ENUM(MaterialInfoType, (Default, 0), (Golden, 1));
