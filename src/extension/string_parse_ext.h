/*
 * Turns text into typed values. `Parse` does the reading and throws, `TryParse` wraps it and turns
 * the expected exceptions into an empty optional, and a macro builds a family of named functions
 * on these two for each supported type.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "extension/big_numbers.h"
#include "extension/errors.h"
#include "platform/culture.h"

namespace BroventGames::StringParseExt {

/// Reads a `T` in the current culture. Throws `FormatError` or `OverflowError`.
template <class T>
T Parse(std::string_view text) {
  using platform::NumberStyle;
  // `bool` counts as integral too, so it is passed on with the integer style.
  return platform::Culture::Current().Parse<T>(text,
                                               std::integral<T> ? NumberStyle::Integer : NumberStyle::Real);
}

// These must be declared before the macro lines below use them; otherwise the general template
// would be instantiated for these types.
template <>
char16_t Parse(std::string_view text);
template <>
Decimal Parse(std::string_view text);
template <>
platform::WrittenTime Parse(std::string_view text);

// Only the two parsing errors become an empty result; another exception, such as a failed
// allocation, still reaches the caller.
template <class T>
std::optional<T> TryParse(std::string_view text) {
  try {
    return Parse<T>(text);
  } catch (const FormatError&) {
    return std::nullopt;
  } catch (const OverflowError&) {
    return std::nullopt;
  }
}

/// Defines `ToName`, which throws as `Parse` does, and `ToNameOrNull`, `ToNameOrDefault` and `IsName`, which
/// don't.
#define BROVENT_PARSE_FORMS(Name, T, zero)                                                      \
  inline T To##Name(std::string_view text) { return Parse<T>(text); }                           \
  inline std::optional<T> To##Name##OrNull(std::string_view text) { return TryParse<T>(text); } \
  inline T To##Name##OrDefault(std::string_view text, T defaultValue = zero) {                  \
    return TryParse<T>(text).value_or(std::move(defaultValue));                                 \
  }                                                                                             \
  inline bool Is##Name(std::string_view text) { return TryParse<T>(text).has_value(); }

// The last argument is the fallback when the caller gives none: for unreadable text
// `ToIntOrDefault(text)` gives 0 and `ToIntOrDefault(text, 7)` gives 7.
BROVENT_PARSE_FORMS(SByte, std::int8_t, 0)
BROVENT_PARSE_FORMS(Byte, std::uint8_t, 0)
BROVENT_PARSE_FORMS(Char, char16_t, 0)
BROVENT_PARSE_FORMS(Short, std::int16_t, 0)
BROVENT_PARSE_FORMS(UShort, std::uint16_t, 0)
BROVENT_PARSE_FORMS(Int, std::int32_t, 0)
BROVENT_PARSE_FORMS(UInt, std::uint32_t, 0)
BROVENT_PARSE_FORMS(Long, std::int64_t, 0)
BROVENT_PARSE_FORMS(ULong, std::uint64_t, 0)
BROVENT_PARSE_FORMS(Float, float, 0)
BROVENT_PARSE_FORMS(Double, double, 0)
BROVENT_PARSE_FORMS(Decimal, Decimal, 0)
BROVENT_PARSE_FORMS(DateTime, platform::WrittenTime, platform::kZeroDate)
BROVENT_PARSE_FORMS(Boolean, bool, false)
#undef BROVENT_PARSE_FORMS

}  // namespace BroventGames::StringParseExt
