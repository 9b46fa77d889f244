/*
 * Parses numbers in two steps. PlainNumber takes the localized text apart with a Reader, strips
 * currency, groups and brackets, and rebuilds the number in a plain form; Read hands that to
 * std::from_chars and reports a value or a Failure. Parse turns the failure into an exception and
 * TryParse into an empty result. A Reader only moves forward, so the order of the steps in
 * PlainNumber decides which texts are accepted.
 */
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <variant>

#include <fmt/format.h>

#include "engine/core/for_each.h"
#include "platform/culture.h"

namespace platform {
namespace {

/// Takes a number's text apart from the front.
class Reader {
 public:
  explicit Reader(std::string_view text) : rest(TrimBlanks(text)) {}

  bool AtEnd() const { return rest.empty(); }
  void SkipBlanks() { rest = TrimBlanks(rest); }

  bool Take(std::string_view token) {
    // An empty token would match without moving forward, and an empty group separator would keep
    // ReadMagnitude looping.
    if (token.empty() || !rest.starts_with(token)) return false;
    rest.remove_prefix(token.size());
    return true;
  }

  /// '+', '-' or zero for none.
  char TakeSign(const NumberSymbols& symbols) {
    // The ASCII hyphen counts in every culture, next to the culture's own minus.
    return Take("+") ? '+' : Take("-") || Take(symbols.minusSign) ? '-' : 0;
  }

  /// Nobody types a no-break space, so a plain one stands in for it.
  bool TakeGroupSeparator(const NumberSymbols& symbols) {
    const std::string& separator = symbols.groupSeparator;
    return Take(separator) || ((separator == "\u00A0" || separator == "\u202F") && Take(" "));
  }

  std::string_view TakeDigits() {
    const auto digits = rest.substr(0, rest.find_first_not_of("0123456789"));
    rest.remove_prefix(digits.size());
    return digits;
  }

 private:
  std::string_view rest;
};

/// The part between the signs; empty when it is malformed.
std::optional<std::string> ReadMagnitude(Reader& reader, const NumberSymbols& symbols, NumberStyle style) {
  // In the integer style, "1,234" ends after the 1 and PlainNumber refuses the remainder. In the
  // other styles separators are skipped once a digit has been read, without regard to the group
  // sizes.
  std::string number(reader.TakeDigits());
  if (style == NumberStyle::Integer) return number.empty() ? std::nullopt : std::optional(number);

  while (!number.empty() && reader.TakeGroupSeparator(symbols)) number += reader.TakeDigits();
  const auto fraction = reader.Take(symbols.decimalSeparator) ? reader.TakeDigits() : "";
  // With a point as separator, ".5" becomes 0.5 and "5." becomes 5, but a lone separator is no
  // number.
  if (number.empty() && fraction.empty()) return std::nullopt;
  if (number.empty()) number += '0';
  if (!fraction.empty()) number.append(".").append(fraction);

  if (reader.Take("e") || reader.Take("E")) {
    number += reader.TakeSign(symbols) == '-' ? "e-" : "e";
    const auto exponent = reader.TakeDigits();
    if (exponent.empty()) return std::nullopt;
    number += exponent;
  }
  return number;
}

/// Whether a plain number that no floating-point type holds is too close to zero rather than too large.
bool IsTiny(const std::string& plain) {
  const auto exponentAt = plain.find('e');
  const auto point = std::min({plain.find('.'), exponentAt, plain.size()});
  // Counts the digits from the first nonzero one to the point, and is negative when that digit
  // comes after the point. Adding the exponent, 1e-400 gives 1 - 400 = -399 and is tiny; 1e400
  // gives 401 and is too large.
  const double places = static_cast<double>(point) - static_cast<double>(plain.find_first_of("123456789"));
  return places + (exponentAt == plain.npos ? 0 : std::strtod(&plain[exponentAt + 1], nullptr)) < 0;
}

enum class Failure { Malformed, TooLarge };

template <class T>
std::variant<T, Failure> Read(const Culture& culture, std::string_view text, NumberStyle style) {
  if constexpr (std::same_as<T, bool>) {
    if (EqualsIgnoringCase(TrimBlanks(text), "true")) return true;
    if (EqualsIgnoringCase(TrimBlanks(text), "false")) return false;
    return Failure::Malformed;
  } else {
    const auto plain = culture.PlainNumber(text, style);
    if (!plain) return Failure::Malformed;
    // Lets "-0" through for unsigned types, for which std::from_chars takes no minus; "-5" goes on
    // and ends as TooLarge.
    if (plain->find_first_not_of("-0") == plain->npos) return T{};

    T value{};
    const char* end = plain->data() + plain->size();
    const auto [stop, error] = std::from_chars(plain->data(), end, value);
    if (error == std::errc{}) {
      // Reading 1.5 into an integer type stops at the point, which makes the text malformed.
      if (stop == end) return value;
      return Failure::Malformed;
    }
    if (std::floating_point<T> && IsTiny(*plain)) return T{};
    return Failure::TooLarge;
  }
}

}  // namespace

std::optional<std::string> Culture::PlainNumber(std::string_view text, NumberStyle style) const {
  Reader reader(text);
  const bool any = style == NumberStyle::Any;
  const auto takeCurrency = [&] {
    const bool taken = any && reader.Take(symbols.currencySymbol);
    if (taken) reader.SkipBlanks();
    return taken;
  };

  // In US English, "($1,234.50)" is taken as bracket, symbol, magnitude "1234.50" and closing
  // bracket, and gives -1234.50.
  const bool bracketed = any && reader.Take("(");
  bool priced = takeCurrency();
  char sign = bracketed ? '-' : reader.TakeSign(symbols);
  // The symbol may stand before or after the sign, but only once.
  priced = priced || takeCurrency();

  const auto magnitude = ReadMagnitude(reader, symbols, style);
  reader.SkipBlanks();
  // A trailing sign counts only if none came first, so "5-" is -5 and "-5-" is refused.
  if (any && !sign) sign = reader.TakeSign(symbols);
  if (!priced) takeCurrency();
  if (!magnitude || (bracketed && !reader.Take(")")) || !reader.AtEnd()) return std::nullopt;
  return sign == '-' ? "-" + *magnitude : *magnitude;
}

template <class T>
T Culture::Parse(std::string_view text, NumberStyle style) const {
  const auto result = Read<T>(*this, text, style);
  if (const T* value = std::get_if<T>(&result)) return *value;
  if (std::get<Failure>(result) == Failure::TooLarge) {
    throw OverflowError(fmt::format("\"{}\" is outside the range of its type", text));
  }
  throw FormatError(fmt::format("\"{}\" is not in the expected form", text));
}

template <class T>
std::optional<T> Culture::TryParse(std::string_view text, NumberStyle style) const {
  const auto result = Read<T>(*this, text, style);
  const T* value = std::get_if<T>(&result);
  return value ? std::optional(*value) : std::nullopt;
}

#define PARSEABLE(unused, T)                                      \
  template T Culture::Parse(std::string_view, NumberStyle) const; \
  template std::optional<T> Culture::TryParse(std::string_view, NumberStyle) const;
ENGINE_FOR_EACH(PARSEABLE, , bool, signed char, unsigned char, short, unsigned short, int, unsigned, long,
                unsigned long, long long, unsigned long long, float, double)

}  // namespace platform
