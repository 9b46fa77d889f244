/*
 * Converts text between UTF-8 and UTF-16 by way of ICU's string class.
 */
#include "extension/utf16.h"

#include <unicode/unistr.h>

namespace BroventGames {

std::u16string ToUtf16(std::string_view text) {
  const auto units = icu::UnicodeString::fromUTF8(text);
  // The buffer belongs to the local `units`, so its contents must be copied out.
  return {units.getBuffer(), static_cast<std::size_t>(units.length())};
}

std::string ToUtf8(std::u16string_view units) {
  std::string text;
  icu::UnicodeString(units.data(), static_cast<int>(units.size())).toUTF8String(text);
  return text;
}

}  // namespace BroventGames
