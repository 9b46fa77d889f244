#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "foundation/state/date_time.h"
#include "foundation/state/enums.h"

// What the remote lists, the "funnels", are parsed into.

/// The level at which a menu button unlocks.
struct UIButtonActivationFunnel {
  UIButtonType buttonType = UIButtonType::Shop;
  int activationLevel = 0;

  bool operator==(const UIButtonActivationFunnel&) const = default;
};

/// The health and the money of each building piece of one level.
struct LevelDifficultyElement {
  int shatterHealth = 0;
  int shatterMoney = 0;

  bool operator==(const LevelDifficultyElement&) const = default;
};

/// A stretch of purchases that all bring wagons of one level.
struct AddWagonRemoteFunnel {
  int level = 0;
  int wagonCount = 0;

  bool operator==(const AddWagonRemoteFunnel&) const = default;
};

/// An upgrade button that is shown, and the factor on its prices.
struct IncrementButtonFunnel {
  IncrementButtonType buttonType = IncrementButtonType::AddWagon;
  float buttonPriceMultiplier = 0;

  bool operator==(const IncrementButtonFunnel&) const = default;
};

/// The ends of the price curve of the collection rooms' items.
struct StarInfoPanelRemoteData {
  engine::Vec2 levelBorder{0};
  engine::Vec2 priceBorder{0};
  int roundValue = 0;

  bool operator==(const StarInfoPanelRemoteData&) const = default;
};

/// The achievements of one period.
struct AchievementRemoteData {
  TimeSpan timeInterval{0};
  int giftCount = 0;  ///< Counts unknown names too, so it may exceed the number of `achievements`.
  std::vector<AchievementType> achievements = {};

  /// Asks the hub for each one's progress. True without any.
  bool IsAllAchievementsCompleted() const;

  bool operator==(const AchievementRemoteData&) const = default;
};

/// The free deals of one period.
struct FreeGiftRemoteData {
  TimeSpan timeInterval{0};
  int giftCount = 0;
  std::vector<std::string> giftNames = {};

  bool operator==(const FreeGiftRemoteData&) const = default;
};

struct DailyGiftRemoteItem {
  std::string productName;

  bool operator==(const DailyGiftRemoteItem&) const = default;
};

/// One turn in the round of offer pop-ups.
struct OfferActivationFunnel {
  OfferPanelType offerPanelType = OfferPanelType::RWOfferPanel;
  OfferType offerType = OfferType::None;

  bool operator==(const OfferActivationFunnel&) const = default;
};

struct OfferRemoteData {
  OfferType offerType = OfferType::None;
  int offerCooldown = 0;               ///< Seconds for which the offer runs.
  int offerMultiplierVisualValue = 1;  ///< The number in the offer's text.
  float offerMultiplierRealValue = 1;
  bool hasFirstFree = false;

  bool HasCooldownValue() const { return offerCooldown != 0; }
  bool HasVisualMultiplierValue() const { return offerMultiplierVisualValue != 1; }

  bool operator==(const OfferRemoteData&) const = default;
};
