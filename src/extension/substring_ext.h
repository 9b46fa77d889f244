#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BroventGames::SubstringExt {

/// What follows the last occurrence of `a`; empty when there is none.
std::string After(std::string_view val, std::string_view a);

/// False for an absent text.
inline bool isEmpty(std::optional<std::string_view> val) { return val && val->empty(); }

/// The piece between spaces after the first that equals `word`, or an empty text. Throws `RangeError` when
/// `word` is not even part of a piece.
std::string GetNextWord(std::string_view str, std::string_view word);

/// Appends the words between spaces, commas, points and apostrophes.
void GetWords(std::string_view str, std::vector<std::string>& wordList);

}  // namespace BroventGames::SubstringExt
