/*
 * Turns the card file into inventory assets, one for each card, with its levels built in order
 * from the card's values. The checks on the file carry the rest: a level divides by the number of
 * values and indexes the colours, and the type names the asset's path. So neither list may be
 * empty, and no type may occur twice.
 */
#include "content/cards/cards.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/cards/card_art.h"
#include "content/catalog.h"
#include "extension/string_ext.h"
#include "foundation/state/constant_utils.h"
#include "panels/inventory/inventory_element_scriptable.h"

namespace content {
namespace {

struct CardEntry {
  PLATFORM_FIELDS((InventoryElementType, type, InventoryElementType::None), (std::string, title),
                  (std::string, icon), (std::string, description),  // {0} stands for the value, in percent.
                  (float, percentPerUnit, 1),    // 100 where the value is a share, 1 where it is a chance.
                  (std::vector<float>, values),  // All that each level grants, from level 1.
                  (float,
                   incomePerLevel));  // A share of more money on the side; {1} stands for it, in percent.

  void Validate() const {
    platform::Require(type != InventoryElementType::None, "type is missing");
    platform::Require(!title.empty() && !icon.empty() && !description.empty(),
                      "a text or the icon is missing");
    platform::Require(!values.empty() && values.front() > 0, "values must start above 0");
    // Finds the first neighbours that do not rise, so 5, 5 fails as well as 5, 4, while a single
    // value passes. Together with a first value above 0, this makes the whole list positive.
    platform::Require(std::ranges::adjacent_find(values, std::greater_equal()) == values.end(),
                      "values must rise with every level");
    platform::Require(incomePerLevel >= 0, "incomePerLevel must not be negative");
  }
};

struct CardFile {
  PLATFORM_FIELDS((std::string, levelText),
                  (std::vector<engine::Color>, rarityColors),  // Spread over each card's levels.
                  (std::vector<CardEntry>, cards));

  void Validate() const {
    platform::Require(!rarityColors.empty(), "rarityColors is empty");
    for (const CardEntry& card : cards) {
      platform::Require(std::ranges::count(cards, card.type, &CardEntry::type) == 1,
                        engine::EnumName(card.type) + " is listed twice");
    }
  }
};

InventoryElementLevelData MakeLevel(const CardFile& file, const CardEntry& card, std::size_t index) {
  const float value = card.values[index];
  const float income = card.incomePerLevel * static_cast<float>(index + 1);
  std::vector<InventoryGiftData> gifts{{card.type, value}};
  // A card without income gets no second gift, rather than one of zero.
  if (income > 0) gifts.push_back({InventoryElementType::Income, income});
  // Rounds, since a cast alone would turn a product of 28.999 into 28.
  const auto whole = [](float percent) { return static_cast<int>(std::lround(percent)); };
  // The integer division spreads the colours over the levels: 3 colours on 5 levels give 0, 0, 1,
  // 1, 2. The result stays below the number of colours because `index` is below the number of
  // values.
  return {
      .cardBG = card_art::Backing(file.rarityColors[index * file.rarityColors.size() / card.values.size()]),
      .elementIcon = engine::Sprite::Icon(card.icon),
      .description = BroventGames::StringExt::FormatWith(card.description, whole(value * card.percentPerUnit),
                                                         whole(income * 100)),
      .giftData = std::move(gifts)};
}

}  // namespace

void RegisterCards() {
  const auto file = platform::LoadAssetFile<CardFile>("assets/cards.json");
  const std::string folder = ConstantUtils::INVENTORY_ELEMENTS_SCRIPTABLE_PATH;
  for (const CardEntry& card : file.cards) {
    // The registered loader shares ownership of the asset, so the reference stays good after
    // AddAsset returns, and what is filled in below reaches whoever loads it.
    auto& asset = AddAsset<InventoryElementScriptable>(folder + '/' + engine::EnumName(card.type));
    asset.elementType = card.type;
    asset.title = card.title;
    asset.levelTextPrefix = file.levelText;
    for (std::size_t i = 0; i < card.values.size(); ++i) {
      asset.inventoryElementLevels.push_back(MakeLevel(file, card, i));
    }
  }
}

}  // namespace content
