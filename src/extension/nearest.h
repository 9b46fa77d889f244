/*
 * Searches a range for the element whose integer key lies closest to a target. The macro at the
 * end stamps out a pair of lookups on top of that one search: the element form returns what
 * `FindNearest` gives, and the key form runs the selector once more on that element. Which keys
 * qualify and what happens when none does are both settled at compile time.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>

#include "extension/ranges.h"

namespace BroventGames::detail {

enum class WithoutCandidate { Fail, GiveDefault };

struct AnyKey {
  bool operator()(int, int) const { return true; }
};

/// The first of the elements nearest `target` among those for which `IsCandidate(key, target)` holds.
template <class IsCandidate, WithoutCandidate kFallback, class R>
Element<R> FindNearest(R& source, int target, auto& selector) {
  std::optional<Element<R>> nearest;
  std::int64_t least = 0;
  for (auto&& element : source) {
    const int key = std::invoke(selector, element);
    // Widened to 64 bits, since the difference of two ints can overflow: -2000000000 and
    // 2000000000 lie 4000000000 apart.
    const std::int64_t distance = std::abs(std::int64_t{key} - target);
    // An equal distance doesn't replace the earlier find: for target 5, keys 3 and 7 are both 2
    // away, and whichever comes first stays.
    if (!IsCandidate{}(key, target) || (nearest && distance >= least)) continue;
    nearest = element;
    least = distance;
  }
  if (nearest) return *nearest;
  // The key form passes this default element to the selector, which must therefore cope with it.
  if constexpr (kFallback == WithoutCandidate::GiveDefault) return Element<R>{};
  throw RangeError("No element qualifies as the nearest");
}

}  // namespace BroventGames::detail

/// Defines `Name(source, target[, selector])`, which gives the nearest integer key, and
/// `FindName(source, target, selector)`, which gives its element.
#define BROVENT_NEAREST_LOOKUP(Name, IsCandidate, fallback)                                                \
  auto Find##Name(std::ranges::range auto&& source, int target, auto selector) {                           \
    return detail::FindNearest<IsCandidate, detail::WithoutCandidate::fallback>(source, target, selector); \
  }                                                                                                        \
  template <class Selector = std::identity>                                                                \
  int Name(std::ranges::range auto&& source, int target, Selector selector = {}) {                         \
    return std::invoke(selector, Find##Name(source, target, selector));                                    \
  }
