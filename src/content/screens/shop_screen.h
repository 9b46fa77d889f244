#pragma once

#include "content/scenes/stage.h"

namespace content {

/// Reads assets/shop.json.
void RegisterShop();

/// The shop and its menu button.
void AddShop(Stage& stage);

}  // namespace content
