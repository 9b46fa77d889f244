#pragma once

#include "foundation/state/enums.h"
#include "platform/data/record.h"

/// One reward of an achievement level, a daily gift, a free deal or a shop card. `value` is the amount.
struct GiftData {
  PLATFORM_FIELDS((GiftType, giftType), (float, value));
};

/// What one level of a stat card adds to the gameplay modifier of its kind.
struct InventoryGiftData {
  PLATFORM_FIELDS((InventoryElementType, giftType), (float, value));
};
