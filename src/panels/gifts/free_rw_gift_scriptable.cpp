#include "panels/gifts/free_rw_gift_scriptable.h"

#include <algorithm>

#include "extension/calc_utils.h"

void FreeRWGiftScriptable::Init(int money) {
  const auto gift = std::ranges::find(giftData, GiftType::Money, &GiftData::giftType);
  if (gift == giftData.end()) return;
  gift->value = static_cast<float>(money);
  giftDescription = BroventGames::CalcUtils::FormatNumber(money, ".") + " Money";
}
