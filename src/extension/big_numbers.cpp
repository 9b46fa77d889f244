/*
 * Reads numbers of any length from text and keeps them exactly, with no binary floating point for
 * the digits. Both Parse functions go through Read, which yields an integer and a power of ten.
 * BigInteger then calculates with the integer, while Decimal fits it into its limits and keeps
 * just the finished text, so that equal values have equal text.
 */
#include "extension/big_numbers.h"

#include <algorithm>

#include <boost/multiprecision/cpp_int.hpp>
#include <fmt/format.h>

#include "extension/errors.h"

namespace BroventGames {
namespace {

using boost::multiprecision::cpp_int;
using platform::Culture;
using platform::NumberStyle;

constexpr int kDecimalBits = 96;
constexpr int kMostDecimals = 28;

/// A number's text as `digits` divided by ten to the power of `scale`.
struct Scaled {
  bool negative = false;
  cpp_int digits;
  int scale = 0;
};

Scaled Read(std::string_view text, const Culture& culture, NumberStyle style) {
  const auto plain = culture.PlainNumber(text, style);
  if (!plain) throw FormatError(fmt::format("\"{}\" is not a number", text));

  const auto exponentAt = std::min(plain->find('e'), plain->size());
  Scaled number{.negative = plain->starts_with('-')};
  for (const char c : plain->substr(0, exponentAt)) {
    // The sign and the point sort below '0' in the character set and are skipped. "-12.50e1" gives
    // the digits 1250 and a scale of 2, which the exponent then lowers to 1.
    if (c >= '0') number.digits = number.digits * 10 + (c - '0');
  }
  if (const auto point = plain->find('.'); point != plain->npos) {
    number.scale = static_cast<int>(exponentAt - point - 1);
  }
  if (exponentAt < plain->size()) {
    // Any exponent beyond this overflows or vanishes just the same.
    const double limit = static_cast<double>(plain->size()) + 2 * kMostDecimals;
    number.scale -=
        static_cast<int>(std::clamp(std::strtod(&(*plain)[exponentAt + 1], nullptr), -limit, limit));
  }
  return number;
}

/// The digits that the number has when it is rounded to that many decimals.
cpp_int DigitsAt(const Scaled& number, int decimals) {
  const cpp_int factor = pow(cpp_int(10), static_cast<unsigned>(std::abs(decimals - number.scale)));
  // No digits are lost on this side. A negative scale, as from "1e3", lands here too and gets its
  // zeros from the factor.
  if (decimals >= number.scale) return number.digits * factor;
  cpp_int digits = number.digits / factor;
  const cpp_int twiceTheRest = number.digits % factor * 2;
  // Doubling the rest compares it with one half without fractions. At two decimals 2.345 stays
  // 2.34, as 234 is even, but 2.355 becomes 2.36.
  if (twiceTheRest > factor || (twiceTheRest == factor && bit_test(digits, 0))) ++digits;
  return digits;
}

std::string WithPoint(const cpp_int& digits, int decimals, bool negative) {
  // The padding leaves a digit before the point: 5 with two decimals becomes "005" and then
  // "0.05".
  std::string text = fmt::format("{:0>{}}", digits.str(), decimals + 1);
  text.insert(text.size() - decimals, 1, '.');
  // The point must already be in place, because it stops the trimming before the zeros of a whole
  // number such as 100.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  // A negative number that was rounded to zero loses its sign.
  return negative && digits != 0 ? '-' + text : text;
}

}  // namespace

struct BigInteger::Value {
  cpp_int number;
};

BigInteger::BigInteger(std::int64_t value) : BigInteger(Value{value}) {}
// Copies of a BigInteger share this one constant value, and each operation makes a new one.
BigInteger::BigInteger(Value value) : value(std::make_shared<const Value>(std::move(value))) {}

BigInteger BigInteger::Parse(std::string_view text) {
  const Scaled number = Read(text, Culture::Invariant(), NumberStyle::Integer);
  return BigInteger(Value{number.digits * (number.negative ? -1 : 1)});
}

std::string BigInteger::ToString() const { return value->number.str(); }

BigInteger BigInteger::operator*(const BigInteger& other) const {
  return BigInteger(Value{value->number * other.value->number});
}

BigInteger BigInteger::operator/(const BigInteger& divisor) const {
  if (divisor.value->number == 0) throw ArgumentError("Division by zero");
  return BigInteger(Value{value->number / divisor.value->number});
}

std::strong_ordering BigInteger::operator<=>(const BigInteger& other) const {
  return value->number.compare(other.value->number) <=> 0;
}

Decimal Decimal::Parse(std::string_view text, const Culture& culture) {
  const Scaled number = Read(text, culture, NumberStyle::Real);
  // Gives up one decimal at a time until the digits fit. Each try rounds the original number, so
  // roundings do not pile up.
  for (int decimals = std::clamp(number.scale, 0, kMostDecimals); decimals >= 0; --decimals) {
    const cpp_int digits = DigitsAt(number, decimals);
    if (digits >> kDecimalBits != 0) continue;
    Decimal result;
    result.text = WithPoint(digits, decimals, number.negative);
    return result;
  }
  throw OverflowError(fmt::format("\"{}\" is outside the range of a decimal", text));
}

}  // namespace BroventGames
