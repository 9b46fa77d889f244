#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/culture.h"

namespace BroventGames {

/// A whole number of any size.
class BigInteger {
 public:
  BigInteger(std::int64_t value = 0);

  /// Decimal digits with an optional sign. Throws `FormatError`.
  static BigInteger Parse(std::string_view text);
  std::string ToString() const;

  BigInteger operator*(const BigInteger& other) const;

  /// Cuts towards zero. Throws `ArgumentError` for a divisor of zero.
  BigInteger operator/(const BigInteger& divisor) const;

  std::strong_ordering operator<=>(const BigInteger& other) const;
  bool operator==(const BigInteger& other) const { return (*this <=> other) == 0; }

 private:
  struct Value;
  explicit BigInteger(Value value);

  std::shared_ptr<const Value> value;
};

/// An exact decimal fraction: 96 bits of digits, at most 28 of which follow the point.
class Decimal {
 public:
  Decimal(std::int64_t whole = 0) : text(std::to_string(whole)) {}

  /// Decimals that do not fit are rounded, a half to the even digit. Throws `FormatError` or `OverflowError`.
  static Decimal Parse(std::string_view text,
                       const platform::Culture& culture = platform::Culture::Current());

  /// With a decimal point and without trailing zeros.
  const std::string& ToString() const { return text; }

  bool operator==(const Decimal&) const = default;

 private:
  std::string text;
};

}  // namespace BroventGames
