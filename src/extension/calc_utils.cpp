/*
 * Shortens amounts to a few digits and a suffix for the power of 1000. FormatNumberIn does the
 * work for both FormatNumber forms through a logarithm, whereas FormatMoneyAmount divides whole
 * numbers and has its own letters.
 */
#include "extension/calc_utils.h"

#include <array>
#include <cmath>

#include "extension/big_numbers.h"
#include "platform/culture.h"

namespace BroventGames::CalcUtils {
namespace {

using platform::Culture;

constexpr int charA = 'a';
constexpr std::array<std::string_view, 5> units{"", "K", "M", "B", "T"};
constexpr int kLetterCount = 26;

// Index 4 gives "T", 5 gives "aa", 6 "ab" and 31 "ba".
std::string Suffix(int thousands) {
  const int beyondUnits = thousands - static_cast<int>(units.size());
  if (beyondUnits < 0) return std::string(units[thousands]);
  return {static_cast<char>(charA + beyondUnits / kLetterCount),
          static_cast<char>(charA + beyondUnits % kLetterCount)};
}

}  // namespace

std::string FormatNumber(int value, std::string_view) {
  // Zero has to be caught here, since FormatNumberIn would give it two decimals.
  return value <= 0 ? "0" : FormatNumberIn(Culture::EnglishUs(), value);
}

std::string FormatNumber(float value, std::string_view) {
  return FormatNumberIn(Culture::EnglishUs(), value);
}

std::string FormatNumberIn(const Culture& culture, double value) {
  // A negative value has no logarithm and counts as magnitude 0, which leaves it without a suffix.
  const double magnitude = value < 0 ? 0 : std::log(value) / std::log(1000.0);
  if (!std::isfinite(value) || magnitude <= -1) return Culture::Current().Format(value, "0.00");

  const int thousands = static_cast<int>(magnitude);
  const double shown = std::floor(value / std::pow(1000.0, thousands) * 100) / 100;
  return culture.Format(shown, "0.##") + Suffix(thousands);
}

std::string FormatMoneyAmount(const BigInteger& amount) {
  if (amount < 1000) return amount.ToString();
  BigInteger divisor = 1000;
  int step = 0;
  for (; amount >= divisor * 1000; ++step) divisor = divisor * 1000;

  std::string text = (amount / divisor).ToString();
  if (step == 0) return text;
  // The letter repeats once more after every 26 steps: step 1 is "A", step 26 "Z" and step 27
  // "AA".
  return text.append((step - 1) / kLetterCount + 1, static_cast<char>('A' + (step - 1) % kLetterCount));
}

}  // namespace BroventGames::CalcUtils
