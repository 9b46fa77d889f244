/*
 * Supplies the `Parse` specialisations for single characters, decimals and dates, which go their
 * own ways instead of through the culture's number parser.
 */
#include "extension/string_parse_ext.h"

#include <fmt/format.h>

#include "extension/utf16.h"

namespace BroventGames::StringParseExt {

template <>
char16_t Parse(std::string_view text) {
  const auto units = ToUtf16(text);
  // An emoji outside the basic plane takes two units and is refused, as is an empty text.
  if (units.size() != 1) throw FormatError(fmt::format("\"{}\" is not one character", text));
  return units[0];
}

template <>
Decimal Parse(std::string_view text) {
  return Decimal::Parse(text);
}

template <>
platform::WrittenTime Parse(std::string_view text) {
  if (const auto time = platform::Culture::Current().TryParseDateTime(text)) return *time;
  throw FormatError(fmt::format("\"{}\" is not a date or time", text));
}

}  // namespace BroventGames::StringParseExt
