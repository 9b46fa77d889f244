#pragma once

#include "content/scenes/stage.h"

namespace content {

/// Reads assets/achievements.json.
void RegisterAchievements();

/// The achievements' panel and its menu button.
void AddAchievements(Stage& stage);

}  // namespace content
