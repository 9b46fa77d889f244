#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// A text that is no JSON, or a value that is not what its reader expects.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class JsonLayout { Compact, Indented };

/// A JSON value. An object keeps its members in the order in which they were given.
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;
  using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object>;

  Json();  ///< Null.
  Json(bool flag);
  Json(int number);
  Json(std::int64_t number);
  Json(float number);  ///< Written with no more digits than the float needs.
  Json(double number);
  Json(const char* text);
  Json(std::string text);
  Json(Array elements);
  Json(Object members);

  // Out of line, so that the many files that include this do not each compile the variant.
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  /// Throws `JsonError`.
  static Json Parse(std::string_view text);
  std::string Dump(JsonLayout layout = JsonLayout::Compact) const;

  bool IsNull() const { return value.index() == 0; }

  /// The value when it is held as that alternative of `Value`, or null.
  template <class T>
  const T* GetIf() const {
    return std::get_if<T>(&value);
  }

  /// Null when this is no object or has no such member.
  const Json* Find(std::string_view member) const;

  bool operator==(const Json& other) const;

 private:
  Value value;
};

}  // namespace platform
