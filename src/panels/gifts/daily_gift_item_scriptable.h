/*
 * Holds the content of one gift card, which the calendar finds by matching its product name,
 * ignoring case, with the remote list.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/ui/sprite.h"
#include "foundation/state/gift_data.h"

/// One card of the daily-gift calendar.
class DailyGiftItemScriptable final : public engine::Asset {
 public:
  // The calendar loads its cards from this folder, so an asset elsewhere is not found.
  static constexpr char kResourceFolder[] = "DailyGiftItems";

  std::string productName;  ///< What the remote list calls it.
  engine::Sprite productIcon;
  std::string giftDescription;
  // The leading `::` is needed because the accessor `GiftData` hides the type of that name inside
  // the class.
  std::vector<::GiftData> giftData;

  const std::string& ProductName() const { return productName; }
  const engine::Sprite& ProductIcon() const { return productIcon; }
  const std::string& GiftDescription() const { return giftDescription; }
  const std::vector<::GiftData>& GiftData() const { return giftData; }
};
