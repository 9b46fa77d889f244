#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/record.h"

/// The layout of a record file: an object whose one member holds the array of records.
namespace JsonHelper {

template <class List>
struct Wrapper {
  PLATFORM_FIELDS((List, name));
};

template <class T>
std::string ToJson(std::span<const T> array, bool prettyPrint = false) {
  return platform::ToJson(Wrapper<std::span<const T>>{array})
      .Dump(prettyPrint ? platform::JsonLayout::Indented : platform::JsonLayout::Compact);
}

/// Nothing when the object has no array. Throws `platform::JsonError`.
template <class T>
std::optional<std::vector<T>> FromJson(std::string_view json) {
  return platform::FromJson<Wrapper<std::optional<std::vector<T>>>>(platform::Json::Parse(json)).name;
}

}  // namespace JsonHelper
