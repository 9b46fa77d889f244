/*
 * Runs ICU regular expressions over UTF-8 text. A `Search` turns text and pattern into UTF-16,
 * steps through the matches or replaces them, and gives the results back as UTF-8, so match
 * positions and lengths count UTF-16 units and not bytes. ICU reports trouble in the status that
 * the `Search` keeps, and `Check` turns a failure into an `ArgumentError`. Escaping works on the
 * text alone, without a matcher.
 */
#include <unicode/regex.h>

#include "extension/string_ext.h"

namespace BroventGames::StringExt {
namespace {

std::string Utf8(const icu::UnicodeString& units) {
  std::string text;
  units.toUTF8String(text);
  return text;
}

/// One pattern at work on one text.
class Search {
 public:
  Search(std::string_view text, std::string_view pattern)
      : input(icu::UnicodeString::fromUTF8(text)),
        matcher(icu::UnicodeString::fromUTF8(pattern), input, 0, status) {
    // A malformed pattern shows up here, before anything is searched.
    Check();
  }

  std::optional<RegexMatch> Next() {
    const bool found = matcher.find(status);
    Check();
    if (!found) return std::nullopt;
    const int start = matcher.start(status);
    RegexMatch match{start, matcher.end(status) - start, Utf8(matcher.group(status))};
    // Group 0 is the whole match, so `groups` holds one entry more than the pattern has groups.
    for (int i = 0; i <= matcher.groupCount(); ++i) match.groups.push_back(Utf8(matcher.group(i, status)));
    return match;
  }

  std::string ReplaceAll(std::string_view replacement) {
    const auto result = matcher.replaceAll(icu::UnicodeString::fromUTF8(replacement), status);
    Check();
    return Utf8(result);
  }

 private:
  void Check() const {
    if (U_FAILURE(status)) throw ArgumentError(fmt::format("Regular expression: {}", u_errorName(status)));
  }

  // Members are initialised in this order: the matcher's constructor writes to `status` and refers
  // to `input`, so both must come before it.
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString input;  ///< The matcher only refers to it.
  icu::RegexMatcher matcher;
};

/// ICU wants a backslash before every literal backslash and dollar sign.
std::string IcuReplacement(std::string_view replacement) {
  std::string text;
  for (std::size_t i = 0; i < replacement.size(); ++i) {
    const char c = replacement[i];
    const char next = i + 1 < replacement.size() ? replacement[i + 1] : '\0';
    const bool capture = c == '$' && (next == '{' || (next >= '0' && next <= '9'));
    // For example, `$&-$x` becomes `$0-\$x`: the whole match is group 0 to ICU, and a dollar sign
    // that names no group is escaped.
    if (c == '$' && (next == '&' || next == '$')) {
      text += next == '&' ? "$0" : "\\$";
      ++i;
      continue;
    }
    if (c == '\\' || (c == '$' && !capture)) text += '\\';
    text += c;
  }
  return text;
}

}  // namespace

bool IsMatch(std::string_view str, std::string_view pattern) { return Match(str, pattern).has_value(); }

std::optional<RegexMatch> Match(std::string_view str, std::string_view pattern) {
  return Search(str, pattern).Next();
}

std::vector<RegexMatch> Matches(std::string_view str, std::string_view pattern) {
  Search search(str, pattern);
  std::vector<RegexMatch> matches;
  while (auto match = search.Next()) matches.push_back(std::move(*match));
  return matches;
}

std::string ReplaceRegex(std::string_view str, std::string_view pattern, std::string_view replacement) {
  return Search(str, pattern).ReplaceAll(IcuReplacement(replacement));
}

std::string RemoveNonLetters(std::string_view input) { return ReplaceRegex(input, "[^a-zA-Z]", ""); }

std::string Escape(std::string_view self) {
  // The two tables run in parallel: a tab is found at index 16, where the second one has `t`, so
  // it is written as `\t`.
  constexpr std::string_view kSpecial = "\\*+?|{}[]()^$.# \t\n\f\r";
  constexpr std::string_view kWrittenAs = "\\*+?|{}[]()^$.# tnfr";
  std::string text;
  for (const char c : self) {
    const auto special = kSpecial.find(c);
    if (special != kSpecial.npos) text += '\\';
    text += special != kSpecial.npos ? kWrittenAs[special] : c;
  }
  return text;
}

std::string Unescape(std::string_view self) {
  const auto units = icu::UnicodeString::fromUTF8(self).unescape();
  // ICU answers a malformed escape with an empty string, which only an empty input can yield
  // rightfully.
  if (units.isEmpty() && !self.empty()) throw ArgumentError(fmt::format("Malformed escape in \"{}\"", self));
  return Utf8(units);
}

}  // namespace BroventGames::StringExt
