#pragma once

#include "foundation/state/enums.h"

/// The stored progress of one achievement.
struct AchievementElementSaveData {
  AchievementType achievementType = AchievementType::Money;
  int level = 0;             ///< Levels claimed so far.
  float value = 0;           ///< The counter, which runs on over all levels.
  bool isCompleted = false;  ///< Every level has been claimed.
};
