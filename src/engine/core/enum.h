#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/for_each.h"

/// Declares an `enum class` together with the list of its members, at namespace scope. A member is
/// `(Name, value)` or `(Name, value, "description")`:
///
///     ENGINE_ENUM(Fruit, (None, -1), (Apple, 0, "an apple"));
#define ENGINE_ENUM(Type, ...)                                                       \
  enum class Type : int { ENGINE_FOR_EACH(ENGINE_ENUM_DECLARE, Type, __VA_ARGS__) }; \
  [[maybe_unused]] constexpr auto DescribeEnum(Type) {                               \
    return std::array{ENGINE_FOR_EACH(ENGINE_ENUM_DESCRIBE, Type, __VA_ARGS__)};     \
  }                                                                                  \
  static_assert(true)

#define ENGINE_ENUM_DECLARE(Type, member) ENGINE_ENUM_ENUMERATOR member
#define ENGINE_ENUM_ENUMERATOR(name, value, ...) name = value,
#define ENGINE_ENUM_DESCRIBE(Type, member) ENGINE_APPLY(ENGINE_ENUM_ENTRY, Type, ENGINE_UNPACK member)
#define ENGINE_ENUM_ENTRY(Type, name, value, ...) ::engine::EnumMember<Type>{Type::name, #name, __VA_ARGS__},

namespace engine {

template <class E>
struct EnumMember {
  E value;
  std::string_view name;
  std::string_view description = {};  ///< Empty when it has none.
};

template <class E>
concept DescribedEnum = requires(E value) {
  DescribeEnum(value);
};

/// The members in the order of their declaration.
template <DescribedEnum E>
inline constexpr auto kEnumMembers = DescribeEnum(E{});

/// The name of the first member with that value, or the number when there is none.
template <DescribedEnum E>
std::string EnumName(E value) {
  for (const auto& member : kEnumMembers<E>) {
    if (member.value == value) return std::string(member.name);
  }
  return std::to_string(static_cast<int>(value));
}

/// The member with exactly that name.
template <DescribedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& member : kEnumMembers<E>) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

}  // namespace engine
