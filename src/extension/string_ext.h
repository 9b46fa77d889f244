#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "extension/errors.h"
#include "extension/text_format.h"

namespace BroventGames::StringExt {

/// "50-100-150" as numbers. Throws `FormatError` or `OverflowError` when any piece is no `int`.
std::vector<int> GetRemoteLevelOrder(std::string_view remoteLevelKey);

/// The number that all digits of the text form together; 0 when they form no `int`.
int GetNumericPart(std::string_view str);

/// The sum of the text's UTF-16 code units.
int GetASCIIValue(std::string_view str);

inline bool IsNullOrEmpty(std::optional<std::string_view> value) { return !value || value->empty(); }

/// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view self, char separator);

/// Fills {0}, {1:n0} and so on in the current culture; see `FormatComposite`.
std::string FormatWith(std::string_view format, const auto&... values) {
  const std::array<FormatArgument, sizeof...(values)> arguments{
      [&values](std::string_view valueFormat) { return ToText(values, valueFormat); }...};
  return FormatComposite(format, arguments);
}

std::string Coloring(std::string_view str, std::string_view color);
std::string Bold(std::string_view str);
std::string Italic(std::string_view str);

}  // namespace BroventGames::StringExt
