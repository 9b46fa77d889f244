#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <ranges>
#include <vector>

#include "engine/core/ref.h"
#include "extension/errors.h"

/// What the helpers for arrays, lists and sequences share. Their operations take any fitting range. Those
/// that have an answer for an absent container also take a pointer to one, which may be null.
namespace BroventGames::detail {

template <std::ranges::range R>
R& OrEmpty(R& container) {
  return container;
}

template <std::ranges::range R>
const R& OrEmpty(const R* container) {
  static const R empty{};
  return container ? *container : empty;
}

/// The container itself. Throws `ArgumentError` for an absent one, where an operation has no answer for it.
template <std::ranges::range R>
const R& Present(const R& container) {
  return container;
}

template <std::ranges::range R>
const R& Present(const R* container) {
  if (!container) throw ArgumentError("The container is absent");
  return *container;
}

template <class R>
using Element = std::ranges::range_value_t<decltype(OrEmpty(std::declval<R&>()))>;

template <class R>
bool IsAbsent(const R& container) {
  if constexpr (std::is_pointer_v<R>) return container == nullptr;
  return false;
}

/// A pointer, optional or handle that names nothing. A handle whose target was destroyed still names it.
bool IsNull(const auto& element) { return !element; }

template <class T>
bool IsNull(const engine::Ref<T>& element) {
  return element.Id() == engine::TrackingId{};
}

int Size(auto&& range) { return static_cast<int>(std::ranges::distance(range)); }

/// `count` elements from `index` on. Throws `RangeError` unless the list has them all.
template <std::ranges::random_access_range R>
auto Slice(R& list, std::int64_t index, std::int64_t count) {
  if (index < 0 || count < 0 || index > Size(list) - count) throw RangeError("Index outside the container");
  const auto first = std::ranges::begin(list) + index;
  return std::ranges::subrange(first, first + count);
}

auto SliceFrom(auto& list, std::int64_t index) { return Slice(list, index, Size(list) - index); }

decltype(auto) At(auto& list, int index) { return *Slice(list, index, 1).begin(); }

template <class R>
Element<R> TakeAt(R& list, int index) {
  Element<R> element = std::move(At(list, index));
  list.erase(list.begin() + index);
  return element;
}

template <class R>
std::vector<Element<R>> ToVector(R&& range) {
  std::vector<Element<R>> elements;
  for (auto&& element : range) elements.push_back(element);
  return elements;
}

bool Holds(auto&& range, const auto& value) {
  return std::ranges::any_of(range, [&](const auto& element) { return element == value; });
}

/// Calls `function(element, index)`, or `function(element)` when it takes no index.
template <class Function, class T>
decltype(auto) Visit(Function& function, T&& element, int index) {
  if constexpr (std::invocable<Function&, T, int>) {
    return std::invoke(function, std::forward<T>(element), index);
  } else {
    return std::invoke(function, std::forward<T>(element));
  }
}

/// The natural order, with not-a-number before every other value.
struct KeyLess {
  template <class Key>
  bool operator()(const Key& a, const Key& b) const {
    if constexpr (std::floating_point<Key>) {
      if (std::isnan(a) || std::isnan(b)) return !std::isnan(b);
    }
    return a < b;
  }
};

struct KeyGreater {
  bool operator()(const auto& a, const auto& b) const { return KeyLess{}(b, a); }
};

}  // namespace BroventGames::detail
