/*
 * Splits, counts, cuts, trims and formats UTF-8 text, with no state kept between calls. Work that
 * depends on character positions converts to UTF-16 units, edits those and converts back, while
 * searching and splitting stay on the bytes. The span overload of `Split` is the centre: the
 * number parsers reach it through `SplitAtCharacters`, `ReplaceEmpty` joins its pieces,
 * `CountString` measures what `ReplaceEmpty` took out, and the two reducing functions loop on that
 * count. A change to its matching rules therefore reaches all of these.
 */
#include "extension/string_ext.h"

#include <algorithm>
#include <numeric>

#include <unicode/uchar.h>

#include "engine/core/random.h"
#include "extension/string_parse_ext.h"
#include "extension/utf16.h"

namespace BroventGames::StringExt {
namespace {

using platform::Culture;

Texts SplitAtCharacters(std::string_view text, std::string_view characters) {
  // Cutting the list into single characters makes each a separator of its own: "-," splits at "-"
  // and at ",". An empty list leaves the text in one piece.
  return Split(text, SubstringAtCount(characters, 1));
}

std::string Without(std::string_view text, std::size_t at, std::string_view part) {
  return std::string(text).erase(at, part.size());
}

std::string Replaced(std::string_view text, char from, char to) {
  std::string result(text);
  std::ranges::replace(result, from, to);
  return result;
}

auto IsTrimmed(const Texts& trimChars) {
  std::u16string listed;
  // Entries are converted before any trimming starts, so a bad one throws even if the text has
  // nothing to trim.
  for (const std::string& entry : trimChars) listed += StringParseExt::ToChar(entry);
  // Captured by value, because the predicate outlives this function's local string.
  return [listed](char16_t unit) {
    return listed.empty() ? u_isUWhiteSpace(unit) : listed.find(unit) != listed.npos;
  };
}

}  // namespace

std::vector<int> GetRemoteLevelOrder(std::string_view remoteLevelKey) {
  return ConvertToIntArray(remoteLevelKey);
}

std::vector<int> ConvertToIntArray(std::string_view remoteLevelKey, std::string_view seperator) {
  std::vector<int> numbers;
  // Empty pieces are kept and parsed too, so "50--100" throws instead of giving two numbers.
  for (const auto& piece : SplitAtCharacters(remoteLevelKey, seperator)) {
    numbers.push_back(Culture::Current().Parse<int>(piece));
  }
  return numbers;
}

std::vector<float> ConvertToFloatArray(std::string_view remoteKey, std::string_view seperator) {
  std::vector<float> numbers;
  for (const auto& piece : SplitAtCharacters(remoteKey, seperator)) {
    // A skipped piece leaves no gap: "1-x-2" gives two numbers, so positions in the result may
    // differ from those in the text.
    if (const auto number = Culture::Invariant().TryParse<float>(piece)) numbers.push_back(*number);
  }
  return numbers;
}

int GetNumericPart(std::string_view str) {
  auto digits = ToUtf16(str);
  // Digits from separate places run together: "Level 12-3" gives 123.
  std::erase_if(digits, [](char16_t unit) { return !u_isdigit(unit); });
  return Culture::Invariant().TryParse<int>(ToUtf8(digits)).value_or(0);
}

int GetASCIIValue(std::string_view str) {
  const auto units = ToUtf16(str);
  // The unsigned start value makes a very long text wrap round instead of overflowing a signed
  // sum. "AB" gives 65 + 66 = 131.
  return static_cast<int>(std::accumulate(units.begin(), units.end(), 0u));
}

std::string GetRankString(int rank) {
  constexpr std::array kEndings{"th", "st", "nd", "rd"};
  const int ones = rank % 10;
  // The tens digit rules out 11 to 13 in every hundred: 112 gives "th", but 22 gives "nd". A
  // negative rank has no positive ones digit and falls back to "th".
  const bool teen = rank / 10 % 10 == 1;
  return kEndings[ones >= 1 && ones <= 3 && !teen ? ones : 0];
}

std::string GetUniqueID() {
  // Four 32-bit values fill the groups. Shifting `bits[2]` right by 18 leaves 14 bits, so the
  // fourth group lies between 8000 and bfff.
  std::array<std::uint32_t, 4> bits;
  std::ranges::generate(bits, engine::random::FreshSeed);
  // The 4 and the 8 mark it as a random identifier.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits[0], bits[1] >> 16, bits[1] & 0xFFF,
                     0x8000 | bits[2] >> 18, bits[2] & 0xFFFF, bits[3]);
}

bool IsNullOrWhiteSpace(MaybeText value) { return !value || TrimStart(*value).empty(); }

std::string DefaultIfEmpty(MaybeText self, std::string_view defaultValue) {
  return std::string(IsNullOrEmpty(self) ? defaultValue : *self);
}

std::string DefaultIfWhiteSpace(MaybeText self, std::string_view defaultValue) {
  return std::string(IsNullOrWhiteSpace(self) ? defaultValue : *self);
}

bool IncludeAny(std::string_view self, const std::optional<Texts>& list) {
  return list &&
         std::ranges::any_of(*list, [&](const std::string& entry) { return self.find(entry) != self.npos; });
}

int CountString(std::string_view self, std::string_view str) {
  // An empty `str` throws inside `ReplaceEmpty`, before the division by its size. Both sizes are
  // in bytes: "aaaa" loses 4 for "aa", which makes 2 occurrences.
  const std::size_t removed = self.size() - ReplaceEmpty(self, str).size();
  return static_cast<int>(removed / str.size());
}

Texts Split(std::string_view self, char separator, SplitOptions options) {
  return Split(self, std::string_view(&separator, 1), options);
}

Texts Split(std::string_view self, std::string_view separator, SplitOptions options) {
  return Split(self, std::array{std::string(separator)}, options);
}

Texts Split(std::string_view self, std::span<const std::string> separators, SplitOptions options) {
  // Starting with one empty piece keeps `back()` valid and makes an empty text give one empty
  // piece, not none.
  Texts pieces(1);
  while (!self.empty()) {
    const auto separator = std::ranges::find_if(separators, [&](const std::string& candidate) {
      // An empty separator would match everywhere and remove nothing, so the loop would never end.
      return !candidate.empty() && self.starts_with(candidate);
    });
    if (separator == separators.end()) {
      pieces.back() += self.front();
      self.remove_prefix(1);
    } else {
      pieces.emplace_back();
      self.remove_prefix(separator->size());
    }
  }
  // Dropped only at the end, since the loop needs its last piece even while that is empty. The
  // result may then hold no pieces at all.
  if (options == SplitOptions::RemoveEmptyEntries) std::erase(pieces, "");
  return pieces;
}

Texts SubstringAtCount(std::string_view self, int count) {
  if (count <= 0) return {};
  const auto units = ToUtf16(self);
  Texts pieces;
  // `substr` stops at the end, so the last piece may be shorter: "abcde" by 2 gives "ab", "cd" and
  // "e".
  for (std::size_t at = 0; at < units.size(); at += count) pieces.push_back(ToUtf8(units.substr(at, count)));
  return pieces;
}

// Without a line break the whole text comes back; a "\r" before the "\n" is kept.
std::string GetFirstLine(std::string_view self) { return std::string(self.substr(0, self.find('\n'))); }

std::string AddFront(std::string_view self, std::string_view value) {
  return std::string(value).append(self);
}

std::string Repeat(std::string_view self, int repeatCount) {
  std::string text;
  for (int i = 0; i < repeatCount; ++i) text += self;
  return text;
}

std::string Limit(std::string_view self, int maxLength, MaybeText suffix) {
  if (maxLength < 0) throw RangeError("A length cannot be negative");
  const auto units = ToUtf16(self);
  // A text that fits is returned as it is, neither trimmed nor given the suffix.
  if (std::ssize(units) <= maxLength) return std::string(self);
  // The suffix is not counted in `maxLength`: "Hello world" cut to 6 with "..." gives "Hello...",
  // which is 8 long.
  return Trim(ToUtf8(units.substr(0, maxLength))).append(suffix.value_or(""));
}

std::string ReplaceAt(std::string_view str, int index, int count, std::string_view replace) {
  auto units = ToUtf16(str);
  // An index equal to the length is allowed and appends. A count past the end is cut short by
  // `replace`.
  if (index < 0 || index > std::ssize(units) || count < 0) throw RangeError("Index outside the text");
  return ToUtf8(units.replace(index, count, ToUtf16(replace)));
}

std::string ReplaceEmpty(std::string_view self, std::string_view oldValue) {
  if (oldValue.empty()) throw ArgumentError("The text to look for is empty");
  std::string text;
  for (const std::string& piece : Split(self, oldValue)) text += piece;
  return text;
}

std::string RemoveAtLast(std::string_view self, std::string_view value) {
  const auto at = self.rfind(value);
  if (at == self.npos) throw RangeError(fmt::format("\"{}\" does not occur in the text", value));
  return Without(self, at, value);
}

std::string Reduce(std::string_view self, std::string_view str, int remainCount) {
  // Occurrences are counted afresh after each removal, because the joined ends can form a new one:
  // taking "ab" out of "aabb" leaves "ab", which goes in the next round. A negative `remainCount`
  // acts as 0, so there is always an occurrence to find.
  std::string text(self);
  while (CountString(text, str) > std::max(remainCount, 0)) text = Without(text, text.find(str), str);
  return text;
}

std::string LastReduce(std::string_view self, std::string_view str, int remainCount) {
  // Works from the end: with one "-" to remain, "a-b-c" becomes "a-bc", where `Reduce` gives
  // "ab-c".
  std::string text(self);
  while (CountString(text, str) > std::max(remainCount, 0)) text = RemoveAtLast(text, str);
  return text;
}

std::string RemoveNewLine(std::string_view self) { return ReplaceEmpty(ReplaceEmpty(self, "\n"), "\r"); }
std::string ToWindowsPath(std::string_view self) { return Replaced(self, '/', '\\'); }
std::string ToMacPath(std::string_view self) { return Replaced(self, '\\', '/'); }

std::string Trim(std::string_view self, const Texts& trimChars) {
  return TrimEnd(TrimStart(self, trimChars), trimChars);
}

std::string TrimStart(std::string_view self, const Texts& trimChars) {
  const auto units = ToUtf16(self);
  return ToUtf8({std::ranges::find_if_not(units, IsTrimmed(trimChars)), units.end()});
}

std::string TrimEnd(std::string_view self, const Texts& trimChars) {
  const auto units = ToUtf16(self);
  // `base()` of the reverse iterator points just past the last kept unit, which is the end the new
  // text needs.
  return ToUtf8({units.begin(), std::find_if_not(units.rbegin(), units.rend(), IsTrimmed(trimChars)).base()});
}

std::string Coloring(std::string_view str, std::string_view color) {
  return fmt::format("<color={}>{}</color>", color, str);
}

std::string Resize(std::string_view str, int size) { return fmt::format("<size={}>{}</size>", size, str); }
std::string Bold(std::string_view str) { return fmt::format("<b>{}</b>", str); }
std::string Italic(std::string_view str) { return fmt::format("<i>{}</i>", str); }

}  // namespace BroventGames::StringExt
