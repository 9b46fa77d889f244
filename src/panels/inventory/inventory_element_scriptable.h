#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/ui/sprite.h"
#include "foundation/state/gift_data.h"

/// How a stat card looks at one level, and all that it grants there.
struct InventoryElementLevelData {
  engine::Sprite cardBG;
  engine::Sprite elementIcon;
  std::string description;
  std::vector<InventoryGiftData> giftData;
};

/// One kind of stat card. The level that the player has reached is in the save.
class InventoryElementScriptable final : public engine::Asset {
 public:
  InventoryElementType elementType = InventoryElementType::None;
  std::string title;
  std::string levelTextPrefix;                                    ///< {0} stands for the level.
  std::vector<InventoryElementLevelData> inventoryElementLevels;  ///< From level 1.

  InventoryElementType ElementType() const { return elementType; }
  const std::string& Title() const { return title; }
  const std::string& LevelTextPrefix() const { return levelTextPrefix; }

  /// -1 for a kind that was never found.
  int GetLevel() const;
  bool IsReachedToMax() const;

  /// Raises the saved level, and exchanges the old level's gifts for the new one's.
  void SetElementLevel(int incrementAmount);

  // A save may hold a level that the asset no longer has; it reads as the nearest one.

  std::span<const InventoryGiftData> GiftInfo(int level) const { return LevelData(level).giftData; }
  const engine::Sprite& CardBG(int level) const { return LevelData(level).cardBG; }
  const engine::Sprite& ElementIcon(int level) const { return LevelData(level).elementIcon; }
  const std::string& Description(int level) const { return LevelData(level).description; }

 private:
  const InventoryElementLevelData& LevelData(int level) const;
};
