#pragma once

#include <initializer_list>

#include "engine/input/input.h"
#include "extension/ienumerable_ext.h"

namespace BroventGames {
namespace GenericExt {

/// Whether `value` is one of `values`.
template <class T, class Values = std::initializer_list<T>>
bool ContainsAny(const T& value, const Values& values) {
  return detail::Holds(values, value);
}

}  // namespace GenericExt

namespace BooleanExt {

/// Whether the mouse, or the first finger, has moved in this frame.
inline bool IsMouseMoved() { return engine::input::PointerDelta() != engine::Vec2(); }

bool AllDifferent(const auto& list) {
  for (auto at = std::ranges::begin(list); at != std::ranges::end(list); ++at) {
    if (detail::Holds(std::ranges::subrange(std::ranges::begin(list), at), *at)) return false;
  }
  return true;
}

/// False for an empty list.
bool AllSame(const auto& list) {
  return !std::ranges::empty(list) &&
         std::ranges::adjacent_find(list, std::not_equal_to{}) == std::ranges::end(list);
}

}  // namespace BooleanExt

namespace IDisposableExt {

/// Takes a pointer, optional or handle to something with a `Dispose()`.
void DisposeIfNotNull(auto&& disposable) {
  if (disposable) disposable->Dispose();
}

}  // namespace IDisposableExt

namespace SystemExt {

/// Calls `handler(element, index)`.
void ForEachWithIndex(auto&& sequence, auto handler) { IEnumerableExt::ForEach(sequence, handler); }

}  // namespace SystemExt
}  // namespace BroventGames
