#pragma once

#include <chrono>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text_errors.h"

namespace platform {

/// What a number's text may hold. Every style allows white space around it and a leading sign.
enum class NumberStyle {
  Integer,  ///< Digits only.
  Real,     ///< Also group separators, a fraction and an exponent.
  Any,      ///< Also a trailing sign, parentheses for a negative number and the currency symbol.
};

/// A date and time of day as it is written, in no particular time zone.
using WrittenTime = std::chrono::local_seconds;

/// Midnight of January 1 of the year 1.
inline constexpr WrittenTime kZeroDate = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

struct NumberSymbols {
  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";
  std::string minusSign = "-";
  std::string currencySymbol = "¤";
  int firstGroupSize = 3;  ///< Of the group next to the decimal separator.
  int otherGroupSize = 3;
};

/// How a language and region write numbers and dates. Locale data is read once, when a culture is made, so
/// numbers are cheap to format and parse in every frame.
class Culture {
 public:
  /// The same on every device: for stored and transmitted texts.
  static const Culture& Invariant();
  static const Culture& EnglishUs();

  /// The device's, unless `SetCurrent` has replaced it for this launch.
  static const Culture& Current();
  static void SetCurrent(Culture culture);

  /// From a language tag such as "de-DE".
  static Culture Named(const std::string& tag);

  /// Empty for the invariant culture.
  const std::string& Tag() const { return tag; }
  const NumberSymbols& Symbols() const { return symbols; }

  /// `format` is a letter with an optional precision (D digits, X hexadecimal, F fixed, N grouped, P percent,
  /// E exponent, G or nothing for general) or a pattern such as "0.##", "00" or "#,##0 m". Halves round away
  /// from zero. Throws `FormatError` for any other format.
  template <class Number>
  std::string Format(Number value, std::string_view format = {}) const;

  /// Reads an integer of any width, a `float`, a `double` or a `bool` ("true" or "false" in any case).
  /// Throws `FormatError` or `OverflowError`.
  template <class T>
  T Parse(std::string_view text, NumberStyle style = kWidestStyle<T>) const;

  /// The same, but empty where `Parse` throws.
  template <class T>
  std::optional<T> TryParse(std::string_view text, NumberStyle style = kWidestStyle<T>) const;

  /// The number rewritten as `[-]digits[.digits][e[-]digits]`; empty when the text is none.
  std::optional<std::string> PlainNumber(std::string_view text, NumberStyle style) const;

  /// A date in one of the culture's forms or as 2026-01-31, a time of day (today's), or one after the other.
  /// Empty for any other text, also for one that names a time zone. Too slow for every frame.
  std::optional<WrittenTime> TryParseDateTime(std::string_view text) const;

 private:
  template <class T>
  static constexpr NumberStyle kWidestStyle = std::integral<T> ? NumberStyle::Integer : NumberStyle::Any;

  Culture(std::string tag, NumberSymbols symbols) : tag(std::move(tag)), symbols(std::move(symbols)) {}

  std::string tag;
  NumberSymbols symbols;
};

/// Without the blanks, tabs and line breaks at either end.
std::string_view TrimBlanks(std::string_view text);

/// Equal but for the case of the letters a to z.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace platform
