#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/random.h"
#include "engine/core/type_name.h"
#include "extension/errors.h"
#include "platform/culture.h"

namespace BroventGames::EnumExt {
namespace detail {

template <class T>
[[noreturn]] void RejectType() {
  throw ArgumentError("Argument " + engine::TypeName(typeid(T)) + " is not an Enum");
}

template <engine::DescribedEnum E>
std::optional<E> FromNameInAnyCase(std::string_view name) {
  for (const auto& member : engine::kEnumMembers<E>) {
    if (platform::EqualsIgnoringCase(member.name, name)) return member.value;
  }
  return std::nullopt;
}

/// The members in ascending order of their values, the negative ones last.
template <engine::DescribedEnum E>
constexpr auto MemberList() {
  auto members = engine::kEnumMembers<E>;
  std::ranges::sort(members, {}, [](const auto& member) { return static_cast<unsigned>(member.value); });
  return members;
}

}  // namespace detail

/// A member's name, or a decimal number that is taken as the value whether a member has it or not. Blanks
/// around either are ignored.
template <engine::DescribedEnum E>
std::optional<E> TryParse(std::string_view text, bool ignoreCase = false) {
  text = platform::TrimBlanks(text);
  if (const auto member = engine::EnumFromName<E>(text)) return member;
  if (const auto number = platform::Culture::Invariant().TryParse<int>(text)) return static_cast<E>(*number);
  return ignoreCase ? detail::FromNameInAnyCase<E>(text) : std::nullopt;
}

/// The member of `T` with the same name, in any case. Throws `ArgumentError` when there is none.
template <engine::DescribedEnum T>
T ConvertEnum(engine::DescribedEnum auto source) {
  const std::string name = engine::EnumName(source);
  if (const auto member = detail::FromNameInAnyCase<T>(name)) return *member;
  throw ArgumentError(engine::TypeName(typeid(T)) + " has no member " + name);
}

/// The number of members. Throws `ArgumentError` for a type that is no `ENGINE_ENUM`.
template <class T>
constexpr int GetLenght() {
  if constexpr (engine::DescribedEnum<T>) {
    return static_cast<int>(engine::kEnumMembers<T>.size());
  } else {
    detail::RejectType<T>();
  }
}

/// The member with the greatest value, where negative ones count as greater than all others.
template <class T>
constexpr T GetLastValue() {
  if constexpr (engine::DescribedEnum<T>) {
    return detail::MemberList<T>().back().value;
  } else {
    detail::RejectType<T>();
  }
}

template <engine::DescribedEnum T>
T RandomEnumValue() {
  static constexpr auto kMembers = detail::MemberList<T>();
  return kMembers[engine::random::Range(0, GetLenght<T>())].value;
}

/// The member's description, or its name when it has none. Throws `ArgumentError` for a value without a name.
template <engine::DescribedEnum E>
std::string ToDescription(E value) {
  for (const auto& member : engine::kEnumMembers<E>) {
    if (member.value == value)
      return std::string(member.description.empty() ? member.name : member.description);
  }
  throw ArgumentError(engine::EnumName(value) + " is no member of " + engine::TypeName(typeid(E)));
}

}  // namespace BroventGames::EnumExt
