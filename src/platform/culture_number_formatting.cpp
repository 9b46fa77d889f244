/*
 * Formats numbers by working on their decimal digits as text. Format turns the value into Digits,
 * reads the format as a letter with a precision or else as a pattern, and picks a Layout;
 * Positional then writes sign, groups and decimals with the culture's symbols. Scientific and
 * General end in Positional as well, while hexadecimal, NaN and infinity bypass it. Decimal
 * rounding happens in KeepDigits alone, so the formats that round do it alike.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/for_each.h"
#include "platform/culture.h"

namespace platform {
namespace {

constexpr int kMostPrecision = 999;

/// A number as 0.`digits` times ten to the power of `point`. Zero has no digits.
struct Digits {
  bool negative = false;
  std::string digits;
  // 1234.5 is "12345" with point 4, and 0.05 is "5" with point -1.
  int point = 0;

  /// A floating-point value gets the fewest digits that read back as it.
  template <class Number>
  explicit Digits(Number value) {
    char buffer[32];
    std::string_view text;
    if constexpr (std::integral<Number>) {
      text = {buffer, std::to_chars(buffer, std::end(buffer), value).ptr};
    } else {
      text = {buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr};
    }
    negative = text.starts_with('-');
    const auto exponent = text.find('e');
    for (const char c : text.substr(0, exponent)) {
      if (c >= '0') digits += c;
    }
    // Scientific text has one digit before its decimal point, hence the 1 added: 1.2345e+03 gives
    // 4. An integer's point lies after its last digit, and must be set before the trailing zeros
    // go.
    point = exponent == text.npos ? Count() : std::stoi(std::string(text.substr(exponent + 1))) + 1;
    KeepDigits(Count());
  }

  int Count() const { return static_cast<int>(digits.size()); }
  // Places outside the stored digits are zeros, which gives the padding on both sides.
  char At(int index) const { return index >= 0 && index < Count() ? digits[index] : '0'; }

  // Rounds to count digits, halves away from zero, and drops trailing zeros. A carry removes the
  // nines it passes: 2.996 kept to 3 digits goes from "299" to "2" and then "3". When nothing but
  // nines was there, "1" remains and the point moves up, so 0.999 kept to 2 digits becomes 1. A
  // negative count leaves zero.
  void KeepDigits(int count) {
    const bool up = At(count) >= '5';
    digits.resize(std::clamp(count, 0, Count()));
    while (digits.ends_with(up ? '9' : '0')) digits.pop_back();
    if (up && digits.empty()) {
      digits += '1';
      ++point;
    } else if (up) {
      ++digits.back();
    } else if (digits.empty()) {
      // A number rounded away to zero loses its minus, so -0.001 with two decimals is 0.00.
      negative = false;
      point = 0;
    }
  }
};

struct Layout {
  int wholeDigits = 1;
  int leastDecimals = 0;
  // Naming only leastDecimals thus fixes the number of decimals.
  int mostDecimals = leastDecimals;
  bool grouped = false;
  std::string_view prefix;
  std::string_view suffix;
};

std::string Positional(Digits number, const Layout& layout, const NumberSymbols& symbols) {
  number.KeepDigits(number.point + layout.mostDecimals);
  std::string text = number.negative ? symbols.minusSign : "";
  text += layout.prefix;
  for (int place = std::max(number.point, layout.wholeDigits); place > 0; --place) {
    text += number.At(number.point - place);
    // Counts the whole digits still to come beyond the first group. For 1234567 in groups of 3 it
    // is 3 after the 1 and 0 after the 4, giving 1,234,567.
    const int beyondFirstGroup = place - 1 - symbols.firstGroupSize;
    if (layout.grouped && beyondFirstGroup >= 0 && beyondFirstGroup % symbols.otherGroupSize == 0) {
      text += symbols.groupSeparator;
    }
  }
  const int decimals = std::max(number.Count() - number.point, layout.leastDecimals);
  if (decimals > 0) text += symbols.decimalSeparator;
  for (int i = 0; i < decimals; ++i) text += number.At(number.point + i);
  return text += layout.suffix;
}

std::string Scientific(Digits number, const Layout& layout, char letter, int exponentDigits,
                       const NumberSymbols& symbols) {
  // Rounds before the exponent is taken, because a carry can raise it: 9.996 with two decimals is
  // 1.00E+001.
  number.KeepDigits(layout.mostDecimals + 1);
  const int exponent = number.digits.empty() ? 0 : number.point - 1;
  number.point -= exponent;
  return fmt::format("{}{}{:+0{}}", Positional(number, layout, symbols), letter, exponent,
                     exponentDigits + 1);
}

std::string General(Digits number, int precision, char exponentLetter, const NumberSymbols& symbols) {
  number.KeepDigits(precision);
  // 0.0001 has point -3 and stays positional; 0.00001 becomes 1E-05.
  if (number.point > precision || number.point < -3) {
    return Scientific(number, {.mostDecimals = precision}, exponentLetter, 2, symbols);
  }
  return Positional(number, {.mostDecimals = number.Count() - number.point}, symbols);
}

[[noreturn]] void RejectFormat(std::string_view format) {
  throw FormatError(fmt::format("\"{}\" is not a format for this number", format));
}

std::string Patterned(Digits number, std::string_view pattern, const NumberSymbols& symbols) {
  const auto first = pattern.find_first_of("0#.");
  if (first == pattern.npos) RejectFormat(pattern);
  // In "#,##0 m" the body is "#,##0" and the suffix is " m".
  const auto body = pattern.substr(first, pattern.find_first_not_of("0#.,", first) - first);
  const auto whole = body.substr(0, body.find('.'));
  const auto fraction = body.substr(std::min(whole.size() + 1, body.size()));
  // Starts at the first 0, so "#.##" asks for no whole digit and writes 0.5 as .5 where the
  // separator is a point.
  const auto padded = whole.substr(std::min(whole.find('0'), whole.size()));

  if (pattern.find('%') != pattern.npos) number.point += 2;
  return Positional(number,
                    {.wholeDigits = static_cast<int>(padded.size() - std::ranges::count(padded, ',')),
                     .leastDecimals = static_cast<int>(fraction.rfind('0') + 1),
                     .mostDecimals = static_cast<int>(fraction.size()),
                     .grouped = whole.find(',') != whole.npos,
                     .prefix = pattern.substr(0, first),
                     .suffix = pattern.substr(first + body.size())},
                    symbols);
}

/// A letter and the precision after it.
struct StandardFormat {
  char letter = 'G';  ///< In upper case.
  bool lowerCase = false;
  std::optional<int> precision;
};

/// Empty for a pattern.
std::optional<StandardFormat> ReadStandardFormat(std::string_view format) {
  if (format.empty()) return StandardFormat{};
  const bool lowerCase = format[0] >= 'a' && format[0] <= 'z';
  const char letter = lowerCase ? static_cast<char>(format[0] - 'a' + 'A') : format[0];
  // The minus is let through so that "F-1" is rejected below and not taken for a pattern.
  if (letter < 'A' || letter > 'Z' || format.find_first_not_of("-0123456789", 1) != format.npos) return {};
  if (format.size() == 1) return StandardFormat{letter, lowerCase};

  const auto precision = Culture::Invariant().TryParse<int>(format.substr(1));
  if (!precision || *precision < 0 || *precision > kMostPrecision) RejectFormat(format);
  return StandardFormat{letter, lowerCase, precision};
}

}  // namespace

template <class Number>
std::string Culture::Format(Number value, std::string_view format) const {
  if constexpr (std::floating_point<Number>) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return (value < 0 ? symbols.minusSign : "") + "Infinity";
  }
  Digits number(value);
  const auto standard = ReadStandardFormat(format);
  if (!standard) return Patterned(number, format, symbols);

  const auto [letter, lowerCase, precision] = *standard;
  const char exponentLetter = lowerCase ? 'e' : 'E';
  if constexpr (std::integral<Number>) {
    const int width = std::max(precision.value_or(1), 1);
    // Shows a negative number in two's complement: -1 as a 32-bit int is FFFFFFFF.
    const auto bits = static_cast<std::make_unsigned_t<Number>>(value);
    if (letter == 'D') return Positional(number, {.wholeDigits = width}, symbols);
    if (letter == 'X') return fmt::format(fmt::runtime(lowerCase ? "{:0{}x}" : "{:0{}X}"), bits, width);
  }
  switch (letter) {
    case 'F':
    case 'N':
      return Positional(number, {.leastDecimals = precision.value_or(2), .grouped = letter == 'N'}, symbols);
    case 'P':
      number.point += 2;
      return Positional(number, {.leastDecimals = precision.value_or(2), .grouped = true, .suffix = "%"},
                        symbols);
    case 'E':
      return Scientific(number, {.leastDecimals = precision.value_or(6)}, exponentLetter, 3, symbols);
    case 'G': {
      // Enough digits to lose none, and for an integer never to need an exponent; 1e16 as a double
      // is written 1E+16.
      const int natural = std::max(number.Count(), std::numeric_limits<Number>::digits10 + 1);
      return General(number, precision.value_or(0) > 0 ? *precision : natural, exponentLetter, symbols);
    }
    default:
      RejectFormat(format);
  }
}

// The template's body is only here, so other files can format just these types.
#define FORMATTABLE(unused, Number) template std::string Culture::Format(Number, std::string_view) const;
ENGINE_FOR_EACH(FORMATTABLE, , signed char, unsigned char, short, unsigned short, int, unsigned, long,
                unsigned long, long long, unsigned long long, float, double)

}  // namespace platform
