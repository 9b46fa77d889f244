/*
 * Picks parts out of a text by searching or splitting it, and gives them as strings of their own.
 */
#include "extension/substring_ext.h"

#include <algorithm>

#include "extension/string_ext.h"

namespace BroventGames::SubstringExt {

std::string After(std::string_view val, std::string_view a) {
  // Searching from the back makes `a/b/c` after `/` give `c`.
  const auto at = val.rfind(a);
  return at == val.npos ? "" : std::string(val.substr(at + a.size()));
}

std::string GetNextWord(std::string_view str, std::string_view word) {
  if (str.find(word) == str.npos) throw RangeError(fmt::format("\"{}\" does not occur in the text", word));
  const auto pieces = StringExt::Split(str, ' ');
  const auto found = std::ranges::find(pieces, word);
  // The distance is 0 when no piece equals `word` and 1 when the last one does. `cat` in `concat
  // it` passes the check above, yet equals no piece.
  return pieces.end() - found > 1 ? found[1] : "";
}

void GetWords(std::string_view str, std::vector<std::string>& wordList) {
  const StringExt::Texts separators{",", ".", "'", " "};
  const auto words = StringExt::Split(str, separators, StringExt::SplitOptions::RemoveEmptyEntries);
  wordList.insert(wordList.end(), words.begin(), words.end());
}

}  // namespace BroventGames::SubstringExt
