#pragma once

#include <map>

#include "engine/scene/component.h"
#include "foundation/state/enums.h"
#include "foundation/state/statistic_value.h"

/// Adds up this scene's statistics, and answers the hub's queries about them.
class StatisticHolder final : public engine::Component {
 private:
  void OnCreate() override;
  StatisticValue GetStatisticInfo(StatisticCardType type) const;

  std::map<StatisticCardType, float> statistics;
};
