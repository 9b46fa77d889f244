/*
 * Reads typed values out of a Json tree and reports what does not fit along with where it stands.
 * Element and Member hand out readers that point back to the one they came from, and Fail follows
 * these links to the root to build the place.
 */
#include "platform/data/json_reader.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace platform {

template <class T>
const T& JsonReader::Expect(std::string_view description) const {
  const T* held = value.GetIf<T>();
  if (!held) Fail(fmt::format("expected {}", description));
  return *held;
}

bool JsonReader::Flag() const { return Expect<bool>("true or false"); }

std::int64_t JsonReader::Integer(std::int64_t lowest, std::int64_t highest) const {
  // A number written as 3.0 is held as a double and refused here. Both bounds are allowed values.
  const auto integer = Expect<std::int64_t>("a whole number");
  if (integer < lowest || integer > highest) Fail(fmt::format("expected {} to {}", lowest, highest));
  return integer;
}

double JsonReader::Number(double largest) const {
  // A number written without a fraction, such as 3, is held as an integer, so that type is tried
  // before a double is demanded.
  if (const auto* integer = value.GetIf<std::int64_t>()) return static_cast<double>(*integer);
  const double number = Expect<double>("a number");
  if (std::abs(number) > largest) Fail("the number is too large");
  return number;
}

const std::string& JsonReader::Text() const { return Expect<std::string>("a text"); }

engine::Color JsonReader::Color() const {
  const auto color = engine::Color::Parse(Text());
  if (!color) Fail("expected a colour such as \"#FF8800\"");
  return *color;
}

std::size_t JsonReader::Size() const { return Expect<Json::Array>("an array").size(); }

void JsonReader::RequireSize(std::size_t size) const {
  if (Size() != size) Fail(fmt::format("expected {} elements", size));
}

JsonReader JsonReader::Element(std::size_t position) const {
  // A position past the end throws std::out_of_range, not JsonError, so callers go by Size first.
  JsonReader element(Expect<Json::Array>("an array").at(position), strictness);
  element.parent = this;
  element.index = position;
  return element;
}

const Json::Object& JsonReader::Members() const { return Expect<Json::Object>("an object"); }

std::optional<JsonReader> JsonReader::Member(std::string_view name) const {
  // A value that is no object looks the same as one without the member; Members is what demands an
  // object.
  const Json* found = value.Find(name);
  if (!found) return std::nullopt;
  JsonReader reader(*found, strictness);
  reader.parent = this;
  // Only a view of the caller's name, which must live as long as the reader does.
  reader.member = name;
  return reader;
}

void JsonReader::RequireMembersAmong(std::span<const std::string_view> known) const {
  for (const auto& [name, ignored] : Members()) {
    if (IsAuthored() && std::ranges::find(known, name) == known.end()) {
      Member(name)->Fail(fmt::format("unknown member (known are {})", fmt::join(known, ", ")));
    }
  }
}

void JsonReader::Fail(std::string_view problem) const {
  throw JsonError(parent ? fmt::format("{}: {}", Place(), problem) : std::string(problem));
}

std::string JsonReader::Place() const {
  if (!parent) return {};
  const std::string outer = parent->Place();
  // For a size in the third building, the calls return "", "buildings", "buildings[2]" and
  // "buildings[2].size" from the root inwards. The empty outer place keeps a dot from leading.
  if (parent->value.GetIf<Json::Array>()) return fmt::format("{}[{}]", outer, index);
  return fmt::format("{}{}{}", outer, outer.empty() ? "" : ".", member);
}

}  // namespace platform
