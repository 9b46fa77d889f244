/*
 * Sums amounts per statistic type and answers the hub from those sums.
 */
#include "panels/statistics/statistic_holder.h"

#include "foundation/state/action_manager.h"
#include "foundation/state/enum_utils.h"
#include "platform/culture.h"

void StatisticHolder::OnCreate() {
  ActionManager::GetStatisticInfo.Set(this, &StatisticHolder::GetStatisticInfo);
  // The first amount for a type creates its entry at 0 and adds to that.
  ActionManager::AddStatisticInfo.Add(
      this, [this](StatisticCardType type, float amount) { statistics[type] += amount; });
  ActionManager::HasStatisticInfo.Add(this,
                                      [this](StatisticCardType type) { return statistics.contains(type); });
}

StatisticValue StatisticHolder::GetStatisticInfo(StatisticCardType type) const {
  const auto total = statistics.find(type);
  if (total == statistics.end()) return {};
  // Time leaves as a time span, so that the cards and the panel can format it themselves; other
  // totals leave as text.
  if (type == StatisticCardType::GameTime) return EnumUtils::GetTimeSpan(total->second);
  return platform::Culture::Current().Format(total->second, "0");
}
