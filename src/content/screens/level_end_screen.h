#pragma once

#include "content/scenes/stage.h"

namespace content {

void RegisterStatisticCards();

/// The win panel with its statistics, and the revive and fail panels.
void AddLevelEnd(Stage& stage);

}  // namespace content
