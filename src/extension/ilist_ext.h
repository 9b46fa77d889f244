#pragma once

#include <limits>
#include <type_traits>

#include "engine/core/random.h"
#include "extension/nearest.h"
#include "extension/ranges.h"

/// Operations on anything indexable. Searches give a default element or -1 when they find nothing.
namespace BroventGames::IListExt {

/// False for an absent list.
bool Any(const auto& list, auto predicate) { return std::ranges::any_of(detail::OrEmpty(list), predicate); }

/// True for an empty list, false for an absent one.
bool All(const auto& list, auto predicate) {
  return !detail::IsAbsent(list) && std::ranges::all_of(detail::OrEmpty(list), predicate);
}

/// Takes a value or a predicate. False for an absent list.
template <class List, class Wanted>
bool Contains(const List& list, const Wanted& wanted) {
  if constexpr (std::predicate<const Wanted&, const detail::Element<List>&>) {
    return Any(list, wanted);
  } else {
    return detail::Holds(detail::OrEmpty(list), wanted);
  }
}

int Count(const auto& list, auto predicate) {
  return static_cast<int>(std::ranges::count_if(list, predicate));
}

bool IsDefinedAt(const auto& list, int index) { return index >= 0 && index < detail::Size(list); }

template <class List>
detail::Element<List> ElementAtOrDefault(const List& list, int index,
                                         detail::Element<List> defaultValue = {}) {
  return IsDefinedAt(list, index) ? list[index] : defaultValue;
}

int FindIndex(const auto& list, auto predicate) {
  const auto found = std::ranges::find_if(list, predicate);
  return found == std::ranges::end(list)
             ? -1
             : detail::Size(std::ranges::subrange(std::ranges::begin(list), found));
}

/// -1 for an absent list too.
int FindLastIndex(const auto& list, auto predicate) {
  const auto& elements = detail::OrEmpty(list);
  int index = detail::Size(elements) - 1;
  while (index >= 0 && !std::invoke(predicate, elements[index])) --index;
  return index;
}

auto Find(const auto& list, auto predicate) { return ElementAtOrDefault(list, FindIndex(list, predicate)); }

auto FindLast(const auto& list, auto predicate) {
  return ElementAtOrDefault(list, FindLastIndex(list, predicate));
}

auto FindAll(const auto& list, auto predicate) {
  return detail::ToVector(list | std::views::filter(predicate));
}
auto GetAll(const auto& list, auto predicate) { return FindAll(list, predicate); }

template <class List, class Selector>
using Key = std::remove_cvref_t<std::invoke_result_t<Selector&, const detail::Element<List>&>>;

/// The least integer key; the type's largest value for an empty list.
template <class List, class Selector>
std::integral auto Min(const List& list, Selector selector) {
  auto least = std::numeric_limits<Key<List, Selector>>::max();
  for (const auto& element : list) least = std::min(least, std::invoke(selector, element));
  return least;
}

/// The greatest integer key; the type's smallest value for an empty list.
template <class List, class Selector>
std::integral auto Max(const List& list, Selector selector) {
  auto greatest = std::numeric_limits<Key<List, Selector>>::min();
  for (const auto& element : list) greatest = std::max(greatest, std::invoke(selector, element));
  return greatest;
}

/// Wraps around on overflow.
template <class List, class Selector>
std::integral auto Sum(const List& list, Selector selector) {
  std::make_unsigned_t<Key<List, Selector>> sum = 0;
  for (const auto& element : list) sum += std::invoke(selector, element);
  return static_cast<Key<List, Selector>>(sum);
}

/// The first element with the least integer key.
auto FindMin(const auto& list, auto selector) {
  const auto least = Min(list, selector);
  return Find(list, [&](const auto& element) { return std::invoke(selector, element) == least; });
}

auto FindMax(const auto& list, auto selector) {
  const auto greatest = Max(list, selector);
  return Find(list, [&](const auto& element) { return std::invoke(selector, element) == greatest; });
}

/// The default for an empty list. Throws `ArgumentError` for an absent one.
template <class List>
detail::Element<List> ElementAtRandom(const List& list) {
  const auto& elements = detail::Present(list);
  if (std::ranges::empty(elements)) return {};
  return elements[engine::random::Range(0, detail::Size(elements))];
}

/// Takes a random element out of the list. Throws `RangeError` when it is empty.
auto ElementAtUnique(auto& list) {
  return detail::TakeAt(list, engine::random::Range(0, detail::Size(list)));
}

/// Takes the first element out of the list. Throws `RangeError` when it is empty.
auto Dequeue(auto& list) { return detail::TakeAt(list, 0); }

/// Sets the first `count` positions to a value, or to `filling(position)`. A list grows as needed; an array
/// that is too short throws `RangeError`.
template <class List, class Filling>
void FillBy(List& list, Filling filling, int count) {
  constexpr bool kGrows = requires { list.clear(); };
  if (!kGrows && count > detail::Size(list)) throw RangeError("The array is too short to fill");
  for (int i = 0; i < count; ++i) {
    const auto produce = [&]() -> detail::Element<List> {
      if constexpr (std::invocable<Filling&, int>) {
        return filling(i);
      } else {
        return filling;
      }
    };
    if (i < detail::Size(list)) {
      list[i] = produce();
    } else if constexpr (kGrows) {
      list.push_back(produce());
    }
  }
}

/// Replaces each element by `function(element)` or `function(element, index)`.
void Apply(auto& list, auto function) {
  for (int i = 0; i < detail::Size(list); ++i) list[i] = detail::Visit(function, list[i], i);
}

/// Calls `callback(element)` or `callback(element, index)`.
void ForEach(auto&& list, auto callback) {
  for (int i = 0; i < detail::Size(list); ++i) detail::Visit(callback, list[i], i);
}

void ForEachReverse(auto&& list, auto callback) {
  for (int i = detail::Size(list) - 1; i >= 0; --i) detail::Visit(callback, detail::At(list, i), i);
}

/// Removes every element that equals one of `items`.
void RemoveRange(auto& list, const auto& items) {
  const auto unwanted = detail::ToVector(items);  // `items` may be the list itself.
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const auto& element) { return detail::Holds(unwanted, element); }),
             list.end());
}

// Without a candidate these throw `RangeError`, and their `OrDefault` forms use a default element.
#define BROVENT_NEAREST_PAIR(Name, IsCandidate)   \
  BROVENT_NEAREST_LOOKUP(Name, IsCandidate, Fail) \
  BROVENT_NEAREST_LOOKUP(Name##OrDefault, IsCandidate, GiveDefault)
BROVENT_NEAREST_PAIR(Nearest, detail::AnyKey)
BROVENT_NEAREST_PAIR(NearestMoreThan, std::greater<>)
BROVENT_NEAREST_PAIR(NearestOrLess, std::less_equal<>)
BROVENT_NEAREST_PAIR(NearestOrMore, std::greater_equal<>)
BROVENT_NEAREST_PAIR(NearestMoreLess, std::less<>)
#undef BROVENT_NEAREST_PAIR

}  // namespace BroventGames::IListExt
