#pragma once

#include "content/scenes/stage.h"

namespace content {

/// The cards of assets/daily_gifts.json, and the templates that show them.
void RegisterDailyGifts();

/// The daily-gift calendar.
void AddDailyGift(Stage& stage);

}  // namespace content
