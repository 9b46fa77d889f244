#pragma once

#include <string>

#include "engine/core/resources.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "foundation/state/enums.h"
#include "foundation/state/statistic_value.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// How one statistic is presented. These are registered below "StatisticCards".
class StatisticCardScriptable final : public engine::Asset {
 public:
  StatisticCardType cardType = StatisticCardType::EnemyKill;
  engine::Sprite cardIcon;
  std::string cardInfoPrefix;  ///< With {0} for the value.

  StatisticCardType CardType() const { return cardType; }
  const engine::Sprite& CardIcon() const { return cardIcon; }
  const std::string& CardInfoPrefix() const { return cardInfoPrefix; }
};

/// One line of the statistics block.
class StatisticInfoCard final : public engine::Component {
 public:
  engine::Ref<engine::Image> cardIcon;
  engine::Ref<engine::Text> cardTextTMP;

  void Show(const StatisticCardScriptable& card, const StatisticValue& value);
};
