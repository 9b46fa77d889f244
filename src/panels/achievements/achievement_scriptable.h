#pragma once

#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/ui/sprite.h"
#include "foundation/state/gift_data.h"

/// One level of an achievement.
struct AchievementElementData {
  std::string achievementDescription;
  int targetValue = 1;           ///< Of the counter, which runs on over all levels.
  GiftData achievementGiftData;  ///< A currency.

  void UpdateGiftData(GiftData gift) { achievementGiftData = gift; }
};

/// One achievement. The panel works on copies.
class AchievementScriptable final : public engine::Asset {
 public:
  AchievementType achievementType = AchievementType::None;
  engine::Sprite emblem;  ///< Stands for what is counted.
  engine::Sprite giftIcon;
  std::vector<AchievementElementData> achievementElementData;  ///< The levels in order; at least one.

  /// Multiplies every level's gift.
  void Init(float priceMultiplier) {
    for (AchievementElementData& level : achievementElementData) {
      const GiftData& gift = level.achievementGiftData;
      level.UpdateGiftData({gift.giftType, gift.value * priceMultiplier});
    }
  }

  const engine::Sprite& GiftIcon() const { return giftIcon; }
  void SetGiftIcon(engine::Sprite icon) { giftIcon = std::move(icon); }
};
