#pragma once

#include <optional>
#include <vector>

#include "panels/gifts/daily_gift_panel_settings.h"

/// A place for cards of one size.
struct SlotData {
  engine::Ref<engine::Transform> slotTR;  ///< Their parent.
  StoreButtonType buttonType = StoreButtonType::Small;
  int acceptableItemCount = 0;  ///< How many more it takes.
};

/// A row of the calendar, whose slots are filled in order.
class ProductTemplate final : public engine::Component {
 public:
  std::vector<SlotData> slots;  ///< Those not yet begun.

  /// Takes room for one card; nothing when the row is full.
  std::optional<SlotData> GetSlot() {
    while (currentActiveSlot.acceptableItemCount <= 0) {
      if (slots.empty()) return std::nullopt;
      currentActiveSlot = slots.front();
      slots.erase(slots.begin());
    }
    --currentActiveSlot.acceptableItemCount;
    return currentActiveSlot;
  }

 private:
  SlotData currentActiveSlot;
};
