#pragma once

#include "content/scenes/stage.h"

namespace content {

/// The menu's sheet with the collection rooms, and the star that buys their items.
void AddRooms(Stage& stage);

}  // namespace content
