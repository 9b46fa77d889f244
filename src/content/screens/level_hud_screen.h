#pragma once

#include "content/scenes/stage.h"

namespace content {

/// The Play button and the menu's music, and the progress bar and the level map that follow them in a run.
void AddLevelHud(Stage& stage);

}  // namespace content
