#pragma once

#include <array>
#include <concepts>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/enum.h"
#include "engine/core/for_each.h"
#include "engine/core/resources.h"
#include "engine/math/vector.h"
#include "platform/data/json_reader.h"

/// Declares, inside a struct, the public fields that are read from and written to JSON. A field is
/// `(Type, name)` or `(Type, name, default...)`; a type with a comma in it needs an alias.
///
///     struct Crate {
///       PLATFORM_FIELDS((std::string, label),
///                       (float, weight, 2.5f),  // Kilograms.
///                       (engine::Vec3, size, 1, 1, 1));
///       void Validate() const { platform::Require(weight > 0, "weight must be positive"); }  // Optional.
///     };
///
/// A field may be a bool, number, text, `ENGINE_ENUM`, `Color` ("#RRGGBB"), `Vec2` or `Vec3` ([x, y, z]) or
/// another record, or a `vector`, `array`, `optional`, `shared_ptr` (never null) or text-keyed `map` of
/// those. A member that the JSON lacks leaves its field as it was.
#define PLATFORM_FIELDS(...)                                                             \
  ENGINE_FOR_EACH(PLATFORM_FIELD, PLATFORM_FIELD_DECLARE, __VA_ARGS__)                   \
  static void ForEachField([[maybe_unused]] auto& self, [[maybe_unused]] auto&& visit) { \
    ENGINE_FOR_EACH(PLATFORM_FIELD, PLATFORM_FIELD_VISIT, __VA_ARGS__)                   \
  }                                                                                      \
  static_assert(true)

#define PLATFORM_FIELD(macro, field) macro field
#define PLATFORM_FIELD_DECLARE(Type, name, ...) Type name{__VA_ARGS__};
#define PLATFORM_FIELD_VISIT(Type, name, ...) visit(#name, self.name);

namespace platform {

/// For a record's `Validate`, which runs after its fields were read. The record's place is put in front.
void Require(bool condition, std::string_view problem);

namespace detail {

struct IgnoreField {
  void operator()(std::string_view, const auto&) const {}
};

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept Map = std::same_as<typename T::key_type, std::string>;
template <class T>
concept Vector = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Coordinates = std::same_as<T, glm::vec<T::length(), typename T::value_type>>;

void ReadAuthoredFile(const std::filesystem::path& file, std::size_t largest,
                      const std::function<void(const JsonReader&)>& read);

}  // namespace detail

template <class T>
concept Record = requires(T& record) {
  T::ForEachField(record, detail::IgnoreField{});
};

/// Fills `target`, which may be of any type that a field can have. Throws `JsonError`.
template <class T>
void Read(const JsonReader& json, T& target) {
  if constexpr (std::same_as<T, bool>) {
    target = json.Flag();
  } else if constexpr (std::integral<T>) {
    static_assert(std::in_range<std::int64_t>(std::numeric_limits<T>::max()));
    target = static_cast<T>(json.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else if constexpr (std::floating_point<T>) {
    target = static_cast<T>(json.Number(std::numeric_limits<T>::max()));
  } else if constexpr (std::same_as<T, std::string>) {
    target = json.Text();
  } else if constexpr (std::same_as<T, engine::Color>) {
    target = json.Color();
  } else if constexpr (engine::DescribedEnum<T>) {
    if (!json.IsAuthored()) {
      target = T(json.Integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    } else if (const auto named = engine::EnumFromName<T>(json.Text())) {
      target = *named;
    } else {
      json.Fail("unknown name \"" + json.Text() + '"');
    }
  } else if constexpr (Record<T>) {
    std::vector<std::string_view> names;
    T::ForEachField(target, [&](std::string_view name, auto& field) {
      names.push_back(name);
      if (const auto member = json.Member(name)) Read(*member, field);
    });
    json.RequireMembersAmong(names);
    if constexpr (requires { target.Validate(); }) {
      try {
        target.Validate();
      } catch (const JsonError& error) {
        json.Fail(error.what());
      }
    }
  } else if constexpr (detail::Optional<T>) {
    target.reset();
    if (!json.IsNull()) Read(json, target.emplace());
  } else if constexpr (detail::Shared<T>) {
    target = std::make_shared<typename T::element_type>();
    Read(json, *target);
  } else if constexpr (detail::Map<T>) {
    target.clear();
    for (const auto& member : json.Members()) Read(*json.Member(member.first), target[member.first]);
  } else if constexpr (detail::Coordinates<T>) {
    json.RequireSize(T::length());
    for (int i = 0; i < T::length(); ++i) Read(json.Element(i), target[i]);
  } else {
    if constexpr (detail::Vector<T>) target = T(json.Size());
    json.RequireSize(target.size());
    for (std::size_t i = 0; i < target.size(); ++i) Read(json.Element(i), target[i]);
  }
}

template <class T>
T FromJson(const Json& json, Strictness strictness = Strictness::Stored) {
  T value{};
  Read(JsonReader(json, strictness), value);
  return value;
}

/// The stored form of a value of any type that a field can have.
template <class T>
Json ToJson(const T& value) {
  if constexpr (std::same_as<T, bool> || std::floating_point<T> || std::same_as<T, std::string>) {
    return value;
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    return static_cast<std::int64_t>(value);
  } else if constexpr (std::same_as<T, engine::Color>) {
    return '#' + value.ToHex();
  } else if constexpr (Record<T>) {
    Json::Object members;
    T::ForEachField(value, [&](const char* name, auto& field) { members.emplace_back(name, ToJson(field)); });
    return members;
  } else if constexpr (detail::Optional<T> || detail::Shared<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (detail::Map<T>) {
    Json::Object members;
    for (const auto& [name, member] : value) members.emplace_back(name, ToJson(member));
    return members;
  } else if constexpr (detail::Coordinates<T>) {
    return ToJson(std::span(&value.x, T::length()));
  } else {
    Json::Array elements;
    for (const auto& element : value) elements.push_back(ToJson(element));
    return elements;
  }
}

/// Reads a hand-written file of at most `largest` bytes. Throws a `LaunchError` that names the file and the
/// field.
template <class T>
T LoadAuthoredFile(const std::filesystem::path& file,
                   std::size_t largest = std::numeric_limits<std::size_t>::max()) {
  T value{};
  detail::ReadAuthoredFile(file, largest, [&](const JsonReader& json) { Read(json, value); });
  return value;
}

/// The same for a file that is installed beside the program, such as "assets/offers.json".
template <class T>
T LoadAssetFile(const std::filesystem::path& relativePath) {
  return LoadAuthoredFile<T>(engine::resources::InstalledFile(relativePath));
}

}  // namespace platform
