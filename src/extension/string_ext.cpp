#include "extension/string_ext.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace BroventGames::StringExt {

std::vector<int> GetRemoteLevelOrder(std::string_view remoteLevelKey) {
  std::vector<int> numbers;
  for (const auto& piece : Split(remoteLevelKey, '-')) {
    numbers.push_back(platform::Culture::Current().Parse<int>(piece));
  }
  return numbers;
}

int GetNumericPart(std::string_view str) {
  const auto units = icu::UnicodeString::fromUTF8(str);
  std::string digits;
  for (int i = 0; i < units.length(); ++i) {
    if (!u_isdigit(units[i])) continue;
    if (units[i] > u'9') return 0;
    digits += static_cast<char>(units[i]);
  }
  return platform::Culture::Invariant().TryParse<int>(digits).value_or(0);
}

int GetASCIIValue(std::string_view str) {
  const auto units = icu::UnicodeString::fromUTF8(str);
  unsigned sum = 0;
  for (int i = 0; i < units.length(); ++i) sum += units[i];
  return static_cast<int>(sum);
}

std::vector<std::string> Split(std::string_view self, char separator) {
  std::vector<std::string> pieces(1);
  for (const char c : self) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

std::string Coloring(std::string_view str, std::string_view color) {
  return fmt::format("<color={}>{}</color>", color, str);
}

std::string Bold(std::string_view str) { return fmt::format("<b>{}</b>", str); }
std::string Italic(std::string_view str) { return fmt::format("<i>{}</i>", str); }

}  // namespace BroventGames::StringExt
