#pragma once

#include "content/scenes/stage.h"

namespace content {

struct Catalog;

/// The pools of the icons that fly to the counters, and of the flying bricks.
void RegisterCurrencyIcons(Catalog& catalog);

/// The counters along the top, and the layer on which icons fly to them.
void AddCurrencyDisplay(Stage& stage);

}  // namespace content
