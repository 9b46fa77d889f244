#pragma once

#include "extension/ranges.h"

/// In-place sorts for arrays and lists. They are stable, so that a seeded run is the same on every machine.
namespace BroventGames::detail {

/// Ascending by the elements themselves, by `order(element)`, or by `order(a, b)`, which gives either whether
/// `a` comes first or a three-way result.
template <class List, class Order = std::identity>
void Sort(List& list, Order order = {}) {
  using T = const Element<List>&;
  if constexpr (!std::invocable<Order&, T, T>) {
    std::ranges::stable_sort(list, KeyLess{}, order);
  } else if constexpr (std::same_as<std::invoke_result_t<Order&, T, T>, bool>) {
    std::ranges::stable_sort(list, order);
  } else {
    std::ranges::stable_sort(list, [&](T a, T b) { return order(a, b) < 0; });
  }
}

/// Ascending by the first key, ties ascending by the second.
void Sort(auto& list, auto firstKey, auto secondKey) {
  detail::Sort(list, secondKey);
  detail::Sort(list, firstKey);
}

void SortDescending(auto& list, auto key) { std::ranges::stable_sort(list, KeyGreater{}, key); }

/// Descending by the first key, ties ascending by the second.
void SortDescending(auto& list, auto firstKey, auto secondKey) {
  detail::Sort(list, secondKey);
  detail::SortDescending(list, firstKey);
}

}  // namespace BroventGames::detail
