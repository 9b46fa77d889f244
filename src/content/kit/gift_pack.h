#pragma once

#include <string>
#include <vector>

#include "engine/ui/sprite.h"
#include "foundation/state/gift_data.h"

namespace content {

inline constexpr int kLargestHeap = 6;

/// The icon of a gift that is a currency.
engine::Sprite CurrencyIcon(GiftType type);

/// That many of the icon piled up, 260 by 200.
engine::Sprite CurrencyHeap(GiftType type, int count);

/// Currencies that are given together, as the asset files of gifts, deals and the shop write them.
struct GiftPack {
  PLATFORM_FIELDS((std::string, name), (int, heap, 1),  // How many of a single gift the picture piles up.
                  (std::vector<GiftData>, gifts));

  void Validate() const;

  /// A heap of its one gift, or a present with its several gifts at its foot; 260 by 200.
  engine::Sprite Picture() const;

  /// A line for each gift.
  std::string Describe() const;
};

}  // namespace content
