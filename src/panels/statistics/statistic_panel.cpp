/*
 * Shows the level and its game time, then one card for each registered statistic that this scene
 * has collected. The time is compared with the saved one before a new record replaces it. Values
 * arrive as variants, so one that holds no time is read as zero.
 */
#include "panels/statistics/statistic_panel.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "foundation/analytics/report.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/constant_utils.h"
#include "foundation/state/enum_utils.h"
#include "foundation/state/pref_manager.h"

namespace {

/// No time at all before the first second has been counted.
TimeSpan AsTime(const StatisticValue& value) {
  const auto* time = std::get_if<TimeSpan>(&value);
  return time ? *time : TimeSpan::zero();
}

}  // namespace

void StatisticPanel::OnStart() {
  ShowTime();
  CreateCards();
}

void StatisticPanel::ShowTime() {
  constexpr auto kGameTime = StatisticCardType::GameTime;
  const int level = PrefManager::GetLevel();
  const TimeSpan time = AsTime(ActionManager::GetStatisticInfo(kGameTime));
  // Strictly longer: after 90 saved seconds, 91 is a record and 90 is not.
  const bool isRecord = AsTime(PrefManager::GetSavedStatisticInfo(kGameTime)) < time;

  levelTextTMP->text = fmt::format("Level {}", level);
  gameTimeTextTMP->text = EnumUtils::TimeSpanToString(time);
  crownGO->SetActive(isRecord);
  ReportEvent(fmt::format("lvl_{}_time_{}", level, time.count()));
  // Saved only for a record, and after the comparison above, so a shorter run leaves the stored
  // time alone.
  if (isRecord) PrefManager::SaveStatisticInfo(kGameTime, std::to_string(ActionManager::PassedGameTime()));
}

void StatisticPanel::CreateCards() {
  const auto statisticCardScriptables =
      engine::resources::LoadAll<StatisticCardScriptable>(ConstantUtils::STATISTIC_CARD_SCRIPTABLES);
  for (const auto& card : statisticCardScriptables) {
    // A type that nothing was added to gets no card, rather than one with an empty value.
    if (!ActionManager::HasStatisticInfo(card->CardType())) continue;
    statisticCardPrefab.Instantiate(statisticCardsParent)
        .GetComponent<StatisticInfoCard>()
        ->Show(*card, ActionManager::GetStatisticInfo(card->CardType()));
  }
}
