#pragma once

#include "foundation/state/enums.h"
#include "platform/data/record.h"

/// The stored progress of one achievement.
struct AchievementElementSaveData {
  PLATFORM_FIELDS((AchievementType, achievementType), (int, level),  // Levels claimed so far.
                  (double, value),       // The counter, which runs on over all levels.
                  (bool, isCompleted));  // Every level has been claimed.
};
