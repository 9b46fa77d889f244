#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "platform/data/json.h"

namespace platform {

enum class Strictness {
  Stored,    ///< Written by some version of the game: unknown members are ignored, enumerations are numbers.
  Authored,  ///< Written by hand: unknown members are refused, enumerations are names.
};

/// A value together with its place in the document. What does not fit throws a `JsonError` that names the
/// place, as in "buildings[2].size: expected a number". A reader must outlive those it hands out.
class JsonReader {
 public:
  JsonReader(const Json& value, Strictness strictness) : value(value), strictness(strictness) {}

  bool IsNull() const { return value.IsNull(); }
  bool IsAuthored() const { return strictness == Strictness::Authored; }

  bool Flag() const;
  std::int64_t Integer(std::int64_t lowest, std::int64_t highest) const;
  double Number(double largest) const;
  const std::string& Text() const;

  /// From "#RRGGBB" or "#RRGGBBAA".
  engine::Color Color() const;

  /// The length of an array; the second form also demands it.
  std::size_t Size() const;
  void RequireSize(std::size_t size) const;
  JsonReader Element(std::size_t index) const;

  const Json::Object& Members() const;
  std::optional<JsonReader> Member(std::string_view name) const;

  /// Demands an object, and of an authored one that it has no other members than these.
  void RequireMembersAmong(std::span<const std::string_view> known) const;

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  template <class T>
  const T& Expect(std::string_view description) const;
  std::string Place() const;

  const Json& value;
  Strictness strictness;
  const JsonReader* parent = nullptr;
  std::string_view member;  ///< Its name in the parent, unless that is an array.
  std::size_t index = 0;
};

}  // namespace platform
