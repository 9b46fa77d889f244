#include "platform/data/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Document = nlohmann::ordered_json;

constexpr int kDeepestNesting = 64;
constexpr int kIndent = 4;

/// JSON has no infinity and no NaN, and a file that held one would not read back.
template <class Number>
Number Finite(Number number) {
  constexpr Number kLargest = std::numeric_limits<Number>::max();
  return std::isnan(number) ? 0 : std::clamp(number, -kLargest, kLargest);
}

// A plain cast would show the float's rounding error: 0.1f would become 0.10000000149011612. Its
// shortest digits, "0.1", are read back as the double 0.1 instead. The clamp is for the ends of
// the range, where the digits of the largest float, 3.4028235e+38, read as a double slightly above
// it.
double WidenByDigits(float number) {
  const std::string digits = fmt::to_string(number);
  double wide = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), wide);
  constexpr double kLargest = std::numeric_limits<float>::max();
  return std::clamp(wide, -kLargest, kLargest);
}

Json FromDocument(const Document& document) {
  if (document.is_object()) {
    Json::Object members;
    for (const auto& [name, member] : document.items()) members.emplace_back(name, FromDocument(member));
    return members;
  }
  if (document.is_array()) {
    Json::Array elements;
    for (const Document& element : document) elements.push_back(FromDocument(element));
    return elements;
  }
  // The parser holds whole numbers without a sign as unsigned. One above the int64 range, such as
  // 9223372036854775808, becomes a double and may lose its last digits, where a conversion to
  // int64 would change its value altogether.
  const bool tooLarge =
      document.is_number_unsigned() && !std::in_range<std::int64_t>(document.get<std::uint64_t>());
  if (document.is_number_float() || tooLarge) return document.get<double>();
  if (document.is_number()) return document.get<std::int64_t>();
  if (document.is_string()) return document.get<std::string>();
  if (document.is_boolean()) return document.get<bool>();
  return {};
}

Document ToDocument(const Json& json) {
  if (const auto* members = json.GetIf<Json::Object>()) {
    Document object = Document::object();
    // A name that occurs twice in the vector is written once, in its first position with its last
    // value.
    for (const auto& [name, member] : *members) object[name] = ToDocument(member);
    return object;
  }
  if (const auto* elements = json.GetIf<Json::Array>()) {
    Document array = Document::array();
    for (const Json& element : *elements) array.push_back(ToDocument(element));
    return array;
  }
  if (const auto* number = json.GetIf<double>()) return *number;
  if (const auto* integer = json.GetIf<std::int64_t>()) return *integer;
  if (const auto* text = json.GetIf<std::string>()) return *text;
  if (const auto* flag = json.GetIf<bool>()) return *flag;
  return nullptr;
}

}  // namespace

Json::Json() = default;
Json::Json(bool flag) : value(flag) {}
Json::Json(int number) : value(std::int64_t{number}) {}
Json::Json(std::int64_t number) : value(number) {}
Json::Json(float number) : value(WidenByDigits(Finite(number))) {}
Json::Json(double number) : value(Finite(number)) {}
// Without this overload a string literal would become a bool, since a pointer converts to bool
// before it converts to std::string. The pointer must not be null.
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array elements) : value(std::move(elements)) {}
Json::Json(Object members) : value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
  // Copying and converting are recursive, so a hostile text could otherwise exhaust the stack.
  const auto limitDepth = [](int depth, Document::parse_event_t, const Document&) {
    // JsonError is not one of the library's exceptions, so it passes the handler below with its
    // message whole.
    if (depth > kDeepestNesting) throw JsonError("nested too deeply");
    return true;
  };
  try {
    return FromDocument(Document::parse(text, limitDepth));
  } catch (const Document::exception& error) {
    // The library's message begins with the exception's number in brackets.
    const std::string_view message = error.what();
    // Were there no space, find would return npos, and adding 1 wraps that to 0, which keeps the
    // whole message.
    throw JsonError(std::string(message.substr(message.find(' ') + 1)));
  }
}

std::string Json::Dump(JsonLayout layout) const {
  // An indent of -1 puts everything on one line. Text that is not valid UTF-8 gets replacement
  // characters, where the library's default would throw.
  return ToDocument(*this).dump(layout == JsonLayout::Indented ? kIndent : -1, ' ', false,
                                Document::error_handler_t::replace);
}

const Json* Json::Find(std::string_view member) const {
  const auto* members = GetIf<Object>();
  if (!members) return nullptr;
  // A linear search, in which the first of several equal names wins. The pointer leads into this
  // value and lasts only until the object is changed.
  const auto found = std::ranges::find(*members, member, &Object::value_type::first);
  return found == members->end() ? nullptr : &found->second;
}

// Compares the held type as well, so the integer 1 differs from the double 1.0, and objects with
// the same members in another order are unequal.
bool Json::operator==(const Json& other) const { return value == other.value; }

}  // namespace platform
