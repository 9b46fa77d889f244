#pragma once

#include "content/scenes/stage.h"

namespace content {

/// The inventory of stat cards, its menu button, and the cards that fly into that.
/// Add it after all else in the right column: the button takes its room there even while it is invisible.
void AddInventory(Stage& stage);

}  // namespace content
