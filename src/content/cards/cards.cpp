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
                  (std::string, icon),
                  (std::string, description),     // {0} stands for the value, in percent.
                  (float, percentPerUnit, 1),     // 100 where the value is a share, 1 where it is a chance.
                  (std::vector<float>, values));  // All that each level grants, from level 1.

  void Validate() const {
    platform::Require(type != InventoryElementType::None, "type is missing");
    platform::Require(!title.empty() && !icon.empty() && !description.empty(), "a text or the icon is missing");
    platform::Require(!values.empty() && values.front() > 0, "values must start above 0");
    platform::Require(std::ranges::adjacent_find(values, std::greater_equal()) == values.end(),
                      "values must rise with every level");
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
  const int percent = static_cast<int>(std::lround(value * card.percentPerUnit));
  return {.cardBG = card_art::Backing(file.rarityColors[index * file.rarityColors.size() / card.values.size()]),
          .elementIcon = engine::Sprite::Icon(card.icon),
          .description = BroventGames::StringExt::FormatWith(card.description, percent),
          .giftData = {{card.type, value}}};
}

}  // namespace

void RegisterCards() {
  const auto file = platform::LoadAssetFile<CardFile>("assets/cards.json");
  const std::string folder = ConstantUtils::INVENTORY_ELEMENTS_SCRIPTABLE_PATH;
  for (const CardEntry& card : file.cards) {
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
