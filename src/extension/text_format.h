#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/enum.h"
#include "platform/culture.h"

namespace BroventGames {

/// A value's own text. Numbers follow `format` (see `Culture::Format`) and the culture; other types ignore
/// both.
template <class T>
std::string ToText(const T& value, std::string_view format = {},
                   const platform::Culture& culture = platform::Culture::Current()) {
  if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, char>) {
    return culture.Format(value, format);
  } else if constexpr (engine::DescribedEnum<T>) {
    return engine::EnumName(value);
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else {
    return fmt::format("{}", value);
  }
}

/// Gives one value's text in the format that its placeholder names.
using FormatArgument = std::function<std::string(std::string_view format)>;

/// Fills the placeholders `{index[,width][:format]}`; a negative width pads on the right, and doubled braces
/// stand for themselves. Throws `FormatError` for a malformed placeholder or one without a value.
std::string FormatComposite(std::string_view format, std::span<const FormatArgument> arguments);

}  // namespace BroventGames
