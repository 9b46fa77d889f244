#pragma once

#include <array>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "extension/errors.h"
#include "extension/text_format.h"

/// Lengths, indexes and characters are UTF-16 code units. Comparisons are ordinal unless they name a culture.
namespace BroventGames::StringExt {

using Texts = std::vector<std::string>;
using MaybeText = std::optional<std::string_view>;

// Numbers in texts.

/// "50-100-150" as numbers. Throws `FormatError` or `OverflowError` when any piece is no `int`.
std::vector<int> GetRemoteLevelOrder(std::string_view remoteLevelKey);

/// The same, split at each character of `seperator`.
std::vector<int> ConvertToIntArray(std::string_view remoteLevelKey, std::string_view seperator = "-");

/// In the invariant culture. Pieces that are no number are skipped.
std::vector<float> ConvertToFloatArray(std::string_view remoteKey, std::string_view seperator = "-");

/// The number that all digits of the text form together; 0 when they form no `int`.
int GetNumericPart(std::string_view str);

/// The sum of the text's code units.
int GetASCIIValue(std::string_view str);

/// The English ending of an ordinal number: "st", "nd", "rd" or "th".
std::string GetRankString(int rank);

/// 32 random hexadecimal digits in groups of 8, 4, 4, 4 and 12.
std::string GetUniqueID();

// Tests.

inline bool IsNullOrEmpty(MaybeText value) { return !value || value->empty(); }
inline bool IsNotNullOrEmpty(MaybeText self) { return !IsNullOrEmpty(self); }
bool IsNullOrWhiteSpace(MaybeText value);
inline bool IsNotNullOrWhiteSpace(MaybeText self) { return !IsNullOrWhiteSpace(self); }

std::string DefaultIfEmpty(MaybeText self, std::string_view defaultValue = "");
std::string DefaultIfWhiteSpace(MaybeText self, std::string_view defaultValue = "");

/// Whether any entry occurs in the text.
bool IncludeAny(std::string_view self, const std::optional<Texts>& list);

/// Whether either text starts the other.
inline bool CustomStartsWith(std::string_view a, std::string_view b) {
  return a.starts_with(b) || b.starts_with(a);
}
inline bool CustomEndsWith(std::string_view a, std::string_view b) {
  return a.ends_with(b) || b.ends_with(a);
}

/// Occurrences that do not overlap. Throws `ArgumentError` for an empty `str`.
int CountString(std::string_view self, std::string_view str);

// Splitting and joining.

enum class SplitOptions { None, RemoveEmptyEntries };

Texts Split(std::string_view self, char separator, SplitOptions options = SplitOptions::None);
Texts Split(std::string_view self, std::string_view separator, SplitOptions options = SplitOptions::None);

/// Where several separators match, the one listed first is taken.
Texts Split(std::string_view self, std::span<const std::string> separators,
            SplitOptions options = SplitOptions::None);

/// Pieces of `count` characters; none for a count below 1.
Texts SubstringAtCount(std::string_view self, int count);

std::string GetFirstLine(std::string_view self);

/// Fills {0}, {1:n0} and so on in the current culture; see `FormatComposite`.
std::string FormatWith(std::string_view format, const auto&... values) {
  const std::array<FormatArgument, sizeof...(values)> arguments{
      [&values](std::string_view valueFormat) { return ToText(values, valueFormat); }...};
  return FormatComposite(format, arguments);
}

/// Joins the elements' own texts.
std::string ConcatWith(std::ranges::range auto&& self, std::string_view separator) {
  std::string text;
  std::string_view gap;
  for (const auto& element : self) {
    text.append(gap).append(ToText(element));
    gap = separator;
  }
  return text;
}

/// Joins numbers in that format. Throws `RangeError` for an empty sequence.
std::string ConcatWith(std::ranges::range auto&& self, std::string_view separator, std::string_view format,
                       const platform::Culture& culture = platform::Culture::Current()) {
  Texts texts;
  for (const auto& element : self) texts.push_back(ToText(element, format, culture));
  if (texts.empty()) throw RangeError("The sequence has no elements");
  return ConcatWith(texts, separator);
}

// Editing.

std::string AddFront(std::string_view self, std::string_view value);
std::string Repeat(std::string_view self, int repeatCount);

/// A longer text is cut to `maxLength`, trimmed and given the suffix. Throws `RangeError` for a negative
/// length.
std::string Limit(std::string_view self, int maxLength, MaybeText suffix = "");

/// Replaces up to `count` characters. Throws `RangeError` for an index outside the text or a negative count.
std::string ReplaceAt(std::string_view str, int index, int count, std::string_view replace);

/// Without every occurrence. Throws `ArgumentError` for an empty `oldValue`.
std::string ReplaceEmpty(std::string_view self, std::string_view oldValue);

/// Without the last occurrence. Throws `RangeError` when there is none.
std::string RemoveAtLast(std::string_view self, std::string_view value);

/// Removes the first, or the last, occurrence until at most `remainCount` are left.
std::string Reduce(std::string_view self, std::string_view str, int remainCount);
std::string LastReduce(std::string_view self, std::string_view str, int remainCount);

std::string RemoveNewLine(std::string_view self);
std::string ToWindowsPath(std::string_view self);
std::string ToMacPath(std::string_view self);

/// Gives the text unchanged.
inline std::string ToShiftJis(std::string_view unicodeStrings) { return std::string(unicodeStrings); }

/// Trims those characters, or white space when none is listed. Throws `FormatError` for an entry that is not
/// exactly one character.
std::string Trim(std::string_view self, const Texts& trimChars = {});
std::string TrimStart(std::string_view self, const Texts& trimChars = {});
std::string TrimEnd(std::string_view self, const Texts& trimChars = {});

// Letter case and the current culture.

/// True when there is no letter of the other case.
bool IsLower(std::string_view self);
bool IsUpper(std::string_view self);

std::string ToTitleCase(std::string_view self);

/// "foo_bar" gives "FooBar".
std::string SnakeToUpperCamel(std::string_view self);

/// "foo_bar" gives "fooBar": the first character is always that of `self`. Throws `RangeError` for a text of
/// underscores alone.
std::string SnakeToLowerCamel(std::string_view self);

template <class Text>
std::optional<std::string> SnakeToUpperCamel(const std::optional<Text>& self) {
  return self ? std::optional(SnakeToUpperCamel(*self)) : std::nullopt;
}

template <class Text>
std::optional<std::string> SnakeToLowerCamel(const std::optional<Text>& self) {
  return self ? std::optional(SnakeToLowerCamel(*self)) : std::nullopt;
}

/// Whether `value` occurs in the text, in the current culture and ignoring case and width.
bool CompareIgnoreWidthAndCase(std::string_view self, std::string_view value);

/// Appends `extension` unless, to the current culture, the text already ends with it.
std::string SafeAddExtension(std::string_view self, std::string_view extension);

// Regular expressions. A malformed pattern throws `ArgumentError`.

struct RegexMatch {
  int index = 0;
  int length = 0;
  std::string value;
  Texts groups;  ///< The whole match, then each capture; one that took no part is empty.
};

bool IsMatch(std::string_view str, std::string_view pattern);
std::optional<RegexMatch> Match(std::string_view str, std::string_view pattern);
std::vector<RegexMatch> Matches(std::string_view str, std::string_view pattern);

/// In `replacement`, $1 and ${name} stand for captures, $0 and $& for the match, and $$ for a dollar sign.
std::string ReplaceRegex(std::string_view str, std::string_view pattern, std::string_view replacement);

/// Keeps only a to z and A to Z.
std::string RemoveNonLetters(std::string_view input);

/// A pattern that matches the text literally.
std::string Escape(std::string_view self);

/// Throws `ArgumentError` for a malformed escape.
std::string Unescape(std::string_view self);

// Rich text.

std::string Coloring(std::string_view str, std::string_view color);
inline std::string Red(std::string_view str) { return Coloring(str, "red"); }
inline std::string Green(std::string_view str) { return Coloring(str, "green"); }
inline std::string Blue(std::string_view str) { return Coloring(str, "blue"); }

std::string Resize(std::string_view str, int size);
inline std::string Small(std::string_view str) { return Resize(str, 9); }
inline std::string Medium(std::string_view str) { return Resize(str, 11); }
inline std::string Large(std::string_view str) { return Resize(str, 16); }

std::string Bold(std::string_view str);
std::string Italic(std::string_view str);

}  // namespace BroventGames::StringExt
