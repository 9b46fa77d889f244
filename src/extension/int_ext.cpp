#include "extension/int_ext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "extension/string_ext.h"

namespace BroventGames::IntExt {

std::string ZeroFill(int self, int numberOfDigits) {
  return ToText(self, fmt::format("D{}", numberOfDigits));
}
std::string FixedPoint(int self, int numberOfDigits) {
  return ToText(self, fmt::format("F{}", numberOfDigits));
}

int Repeat(int self, int value, int max) {
  return max == 0 ? self : static_cast<int>((std::int64_t{self} + value + max) % max);
}

int RoundTo(int value, int roundTo) {
  if (roundTo == 0) return 0;
  using Limits = std::numeric_limits<int>;
  const std::int64_t steps = std::llrint(static_cast<float>(value) / static_cast<float>(roundTo));
  return static_cast<int>(std::clamp<std::int64_t>(steps * roundTo, Limits::min(), Limits::max()));
}

float Clamp(int value, int min, int max) { return static_cast<float>(std::max(std::min(value, max), min)); }

std::string ToNumberWithCommas(int value) { return StringExt::FormatWith(COMMAS_FORMAT, value); }

std::string ToNumberWithK(int value) {
  if (value < 1000) return ToText(value);
  const double thousands = static_cast<float>(value) / 1000;
  return ToText(thousands, "G7").append(STR_K);
}

std::vector<int> GetDigits(int number) {
  if (number < 0) throw FormatError("A minus sign is no digit");
  std::vector<int> digits;
  for (const char digit : std::to_string(number)) digits.push_back(digit - '0');
  return digits;
}

bool IsPrime(int number) {
  if (number <= 1 || IsEven(number)) return number == 2;
  for (int divisor = 3; divisor <= number / divisor; divisor += 2) {
    if (number % divisor == 0) return false;
  }
  return true;
}

}  // namespace BroventGames::IntExt
