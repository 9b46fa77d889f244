#pragma once

#include "foundation/state/enums.h"

/// One reward of an achievement level, a daily gift, a free deal or a shop card.
struct GiftData {
  GiftType giftType = GiftType::Default;
  float value = 0;  ///< The amount.
};

/// What one level of a stat card adds to the gameplay modifier of its kind.
struct InventoryGiftData {
  InventoryElementType giftType = InventoryElementType::Damage;
  float value = 0;
};
