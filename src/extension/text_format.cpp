/*
 * Fills composite format strings. `FormatComposite` copies plain characters, folds doubled braces
 * and hands the inside of each placeholder to `Fill`, which takes it apart, asks the chosen
 * argument for its text and pads that.
 */
#include "extension/text_format.h"

#include <cstdlib>

#include "extension/errors.h"

namespace BroventGames {
namespace {

/// Cuts `text` at the first `separator` and gives what followed it.
std::string_view CutTail(std::string_view& text, char separator) {
  const auto at = text.find(separator);
  if (at == text.npos) return {};
  const auto tail = text.substr(at + 1);
  text = text.substr(0, at);
  return tail;
}

std::string Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
  const auto& invariant = platform::Culture::Invariant();
  std::string_view indexText = placeholder;
  // The format goes first because it may hold commas itself: `0,8:#,##0` splits into index 0,
  // width 8 and format `#,##0`.
  const auto format = CutTail(indexText, ':');
  const auto widthText = CutTail(indexText, ',');
  const auto index = invariant.TryParse<std::size_t>(indexText);
  const auto width = invariant.TryParse<short>(widthText.empty() ? "0" : widthText);
  if (!index || *index >= arguments.size() || !width) {
    throw FormatError(fmt::format("The placeholder {{{}}} cannot be filled", placeholder));
  }
  std::string text = arguments[*index](format);
  if (*width == 0) return text;
  // The width is a minimum: -6 makes `abc` end in three spaces, while a longer text stays whole.
  return fmt::format(fmt::runtime(*width < 0 ? "{:<{}}" : "{:>{}}"), text, std::abs(*width));
}

}  // namespace

std::string FormatComposite(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string text;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c != '{' && c != '}') {
      // Doubled braces are tested before placeholders, so `{{0}}` comes out as `{0}`.
      text += c;
    } else if (format.substr(i + 1).starts_with(c)) {
      text += format[++i];
    } else {
      const auto close = format.find('}', i);
      if (c == '}' || close == format.npos) throw FormatError(fmt::format("Stray brace in \"{}\"", format));
      text += Fill(format.substr(i + 1, close - i - 1), arguments);
      // The loop's own increment then steps past the closing brace.
      i = close;
    }
  }
  return text;
}

}  // namespace BroventGames
