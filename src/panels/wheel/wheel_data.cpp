/*
 * Turns the slots' weights into a draw: Change sums them, and SlotForRoll walks the slots with a
 * roll below that sum.
 */
#include "panels/wheel/wheel_data.h"

#include <array>

#include <fmt/format.h>

#include "extension/log.h"

void WheelData::Change() {
  totalChance = 0;
  for (const WheelSlotInfo& slot : wheelSlots) totalChance += slot.chance;
  for (WheelSlotInfo& slot : wheelSlots) slot.SetChanceString(fmt::format("{}/{}", slot.chance, totalChance));
}

void WheelData::FixMoneyAmounts() {
  constexpr std::array kAmounts{250, 500, 1000, 5000, 50000};
  for (WheelSlotInfo& slot : wheelSlots) {
    // The money types are 0 to 4 and index the table: Money3 gives 1000.
    if (slot.IsMoney()) slot.amount = kAmounts.at(static_cast<std::size_t>(slot.wheelSlotType));
  }
}

int WheelData::SlotForRoll(int roll) const {
  for (int index = 0; index < std::ssize(wheelSlots); ++index) {
    // With chances 10, 30 and 40, a roll of 25 drops to 15, then to -15, and so draws slot 1.
    roll -= wheelSlots[index].chance;
    if (roll < 0) return index;
  }
  // Reached when the roll isn't below the sum of the chances, as when they are all 0.
  BroventGames::Log::Message("Null Prize");
  return 0;
}
