#pragma once

#include "content/scenes/stage.h"

namespace content {

/// The "CoffeeBreak" notice before an interstitial, in front of every panel.
void AddCoffeeBreak(Stage& stage);

}  // namespace content
