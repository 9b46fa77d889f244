#pragma once

#include <optional>
#include <vector>

#include "engine/core/resources.h"
#include "engine/math/color.h"
#include "engine/ui/sprite.h"
#include "foundation/state/enums.h"

/// The shop's stored record. There is nothing in it so far.
struct ShopData {
  static void ForEachField(auto&, auto&&) {}
};

/// The colours of the sections and of their tabs, in the order of the tabs.
struct ShopColors {
  std::vector<engine::Color> skyColors;
  std::vector<engine::Color> tabColors;

  engine::Color GetSkyBGColor(int index) const { return skyColors.at(index); }
  engine::Color GetTabBoxColor(int index) const { return tabColors.at(index); }
};

struct ShopTabSpriteInfo {
  ShopTabButtonTypes shopTabType = ShopTabButtonTypes::PowerUps;
  engine::Sprite previewSprite;
};

struct ShopSprites {
  std::vector<ShopTabSpriteInfo> tabBackGround;

  /// Empty for a tab without an entry.
  engine::Sprite GetTabSprite(ShopTabButtonTypes type) const;
};

struct ShopPrefabs {};
struct ShopCurrency {};

/// The shop's settings, and its stored record.
class ShopDataManager final : public engine::Asset {
 public:
  ::ShopSprites shopSprites;
  ::ShopPrefabs shopPrefabs;
  ::ShopColors shopColors;
  ::ShopCurrency shopCurrency;
  std::optional<ShopData> shopData;

  /// Stores a new record unless there is one.
  void Init();
  void SetDefaultData();

  const ::ShopSprites& ShopSprites() const { return shopSprites; }
  const ::ShopPrefabs& ShopPrefabs() const { return shopPrefabs; }
  const ::ShopColors& ShopColors() const { return shopColors; }
  const ::ShopCurrency& ShopCurrency() const { return shopCurrency; }
};
