/*
 * Changes and tests letter case, and compares texts by the rules of the current culture. The snake
 * case conversions split at underscores and raise each word's first unit; the lower form is built
 * from the upper one. Both comparisons rest on one ICU search that tells how much text follows the
 * last match: any answer means that the value occurs, and zero that the text ends with it.
 */
#include <algorithm>

#include <unicode/stsearch.h>
#include <unicode/uchar.h>

#include "extension/string_ext.h"
#include "extension/utf16.h"

namespace BroventGames::StringExt {
namespace {

icu::Locale CurrentLocale() {
  UErrorCode status = U_ZERO_ERROR;
  return icu::Locale::forLanguageTag(platform::Culture::Current().Tag(), status);
}

/// How many characters follow the last occurrence of `value`, as the current culture compares at that
/// strength.
std::optional<int> LengthAfterLast(std::string_view text, std::string_view value,
                                   icu::Collator::ECollationStrength strength) {
  // Also settles an empty `value`, which ICU refuses as a search pattern.
  if (text.ends_with(value)) return 0;
  UErrorCode status = U_ZERO_ERROR;
  const auto units = icu::UnicodeString::fromUTF8(text);
  icu::StringSearch search(icu::UnicodeString::fromUTF8(value), units, CurrentLocale(), nullptr, status);
  if (U_FAILURE(status)) return std::nullopt;
  search.getCollator()->setStrength(strength);
  // The search was prepared at the collator's earlier strength; the new one takes effect only
  // after this reset.
  search.reset();
  const int start = search.last(status);
  if (U_FAILURE(status) || start == USEARCH_DONE) return std::nullopt;
  // "hello" in "HELLO world" at secondary strength gives 11 - 0 - 5 = 6.
  return units.length() - start - search.getMatchedLength();
}

}  // namespace

// A text without letters, such as "123", passes both tests.
bool IsLower(std::string_view self) { return std::ranges::none_of(ToUtf16(self), u_isupper); }
bool IsUpper(std::string_view self) { return std::ranges::none_of(ToUtf16(self), u_islower); }

std::string ToTitleCase(std::string_view self) {
  std::string text;
  icu::UnicodeString::fromUTF8(self).toTitle(nullptr, CurrentLocale()).toUTF8String(text);
  return text;
}

std::string SnakeToUpperCamel(std::string_view self) {
  std::string text;
  for (const std::string& word : Split(self, '_', SplitOptions::RemoveEmptyEntries)) {
    auto units = ToUtf16(word);
    // Dropping empty pieces guarantees a first unit here. The rest of the word keeps its case:
    // "foo__BAR" gives "FooBAR".
    units[0] = static_cast<char16_t>(u_toupper(units[0]));
    text += ToUtf8(units);
  }
  return text;
}

std::string SnakeToLowerCamel(std::string_view self) {
  if (self.empty()) return {};
  auto units = ToUtf16(SnakeToUpperCamel(self));
  if (units.empty()) throw RangeError("The text holds only underscores");
  units[0] = static_cast<char16_t>(u_tolower(ToUtf16(self)[0]));
  return ToUtf8(units);
}

bool CompareIgnoreWidthAndCase(std::string_view self, std::string_view value) {
  // Secondary strength ignores case and width but still tells accents apart.
  return LengthAfterLast(self, value, icu::Collator::SECONDARY).has_value();
}

std::string SafeAddExtension(std::string_view self, std::string_view extension) {
  // Tertiary strength respects case, so "a.PNG" still gets ".png" appended.
  const bool present = LengthAfterLast(self, extension, icu::Collator::TERTIARY) == 0;
  return std::string(self).append(present ? "" : extension);
}

}  // namespace BroventGames::StringExt
