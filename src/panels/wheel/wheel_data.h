#pragma once

#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/ui/sprite.h"
#include "foundation/state/enums.h"

ENGINE_ENUM(WheelSlotType, (Money1, 0), (Money2, 1), (Money3, 2), (Money4, 3), (Money5, 4), (Ticket1, 5),
            (Ticket2, 6), (Ticket3, 7));

/// One prize of the wheel.
struct WheelSlotInfo {
  std::string name{};
  WheelSlotType wheelSlotType = WheelSlotType::Money1;
  int amount = 0;  ///< Counts for tickets only; see `WheelData::FixMoneyAmounts`.
  int chance = 0;  ///< Its weight in the draw.
  engine::Sprite icon{};
  std::string chanceString{};  ///< Such as "10/80", for whoever tunes the weights.

  const std::string& Name() const { return name; }
  void SetName(std::string text) { name = std::move(text); }
  void SetChanceString(std::string text) { chanceString = std::move(text); }

  bool IsMoney() const { return wheelSlotType <= WheelSlotType::Money5; }
  CurrencyType Currency() const { return IsMoney() ? CurrencyType::Money : CurrencyType::Ticket; }
};

/// The prizes of the wheel of fortune.
class WheelData final : public engine::Asset {
 public:
  std::vector<WheelSlotInfo> wheelSlots;  ///< Clockwise from the top.
  int totalChance = 0;

  /// Works out `totalChance` and every `chanceString`.
  void Change();

  /// Gives each money slot the amount that belongs to its type.
  void FixMoneyAmounts();

  /// The slot that a number from 0 to `totalChance - 1` draws; each slot has `chance` of those numbers.
  int SlotForRoll(int roll) const;
};
