#pragma once

#include "content/scenes/stage.h"

namespace content {

/// Reads assets/deals.json.
void RegisterDeals();

/// The free deals' panel and its menu button.
void AddDeals(Stage& stage);

}  // namespace content
