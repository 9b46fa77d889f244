#pragma once

#include "content/scenes/stage.h"

namespace content {

/// The row of upgrade buttons, each named after its `IncrementButtonType`, and the text that announces a
/// bonus.
void AddUpgradeRow(Stage& stage);

}  // namespace content
