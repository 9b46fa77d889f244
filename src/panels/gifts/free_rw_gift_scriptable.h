#pragma once

#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/ui/sprite.h"
#include "foundation/state/gift_data.h"

/// One free deal. The panel works on copies.
class FreeRWGiftScriptable final : public engine::Asset {
 public:
  engine::Sprite giftIcon;
  std::string giftName;  ///< What the remote list calls it.
  std::string giftDescription;
  std::vector<GiftData> giftData;

  /// Gives the first money gift that value and describes the deal by it. Nothing happens without one.
  void Init(int money);

  const engine::Sprite& GiftIcon() const { return giftIcon; }
  const std::string& GiftName() const { return giftName; }
  const std::string& GiftDescription() const { return giftDescription; }
  const std::vector<GiftData>& FreeGiftData() const { return giftData; }
};
