/*
 * Tells whether a set of achievements is finished, from the progress that `ActionManager` holds
 * for each type.
 */
#include "foundation/remote/funnel_records.h"

#include <algorithm>

#include "foundation/state/achievement_element_save_data.h"
#include "foundation/state/action_manager.h"

bool AchievementRemoteData::IsAllAchievementsCompleted() const {
  return std::ranges::all_of(achievements, [](AchievementType type) {
    const auto progress = ActionManager::GetAchievementElementSaveData(type);
    // Missing progress counts as unfinished, but a set without achievements counts as completed.
    return progress && progress->isCompleted;
  });
}
