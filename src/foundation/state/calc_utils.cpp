/*
 * Passes numbers to the framework's formatter with the current culture; only the integer form
 * catches zero and negatives beforehand.
 */
#include "foundation/state/calc_utils.h"

#include "extension/calc_utils.h"
#include "platform/culture.h"

std::string CalcUtils::FormatNumber(int value) {
  return value <= 0 ? "0" : BroventGames::CalcUtils::FormatNumberIn(platform::Culture::Current(), value);
}

std::string CalcUtils::FormatNumber(float value) {
  return BroventGames::CalcUtils::FormatNumberIn(platform::Culture::Current(), value);
}
