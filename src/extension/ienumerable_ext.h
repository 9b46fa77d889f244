#pragma once

#include <limits>
#include <unordered_set>
#include <utility>

#include "extension/lazy.h"
#include "extension/nearest.h"
#include "extension/own_generator.h"
#include "extension/ranges.h"

namespace BroventGames::detail {

template <class Better, class R>
Element<R> FirstBest(R& source, auto& selector) {
  std::optional<Element<R>> best;
  for (auto&& element : source) {
    if (!best || Better{}(std::invoke(selector, element), std::invoke(selector, *best))) best = element;
  }
  if (!best) throw RangeError("The sequence has no elements");
  return *best;
}

template <class Better, class T>
Lazy<T> AllBest(Lazy<T> source, auto selector) {
  return Lazy<T>([source, selector] {
    if (source.begin() == source.end()) return source.Start();
    const auto best = FirstBest<Better>(source, selector);
    const auto ties = [selector, key = std::invoke(selector, best)](const T& element) {
      return !Better{}(key, std::invoke(selector, element));
    };
    return source.Where(ties).Start();
  });
}

/// A sequence of `T`, or a single one, as a sequence.
template <class T, class Piece>
Lazy<T> AsPiece(Piece&& piece) {
  if constexpr (std::convertible_to<Piece, T>) {
    return Lazy<T>::Over(std::views::single(T(std::forward<Piece>(piece))));
  } else {
    return Lazy<T>::Over(std::forward<Piece>(piece));
  }
}

template <class T, class... Pieces>
Lazy<T> Join(Pieces&&... pieces) {
  auto joined = Lazy<T>::Over(std::views::empty<T>);
  ((joined = joined.Then(AsPiece<T>(std::forward<Pieces>(pieces)))), ...);
  return joined;
}

}  // namespace BroventGames::detail

/// Operations on any sequence that can be traversed more than once.
namespace BroventGames::IEnumerableExt {

/// Equality and hash of elements by their keys, for unordered containers.
template <class Selector>
struct CompareSelector {
  Selector selector;

  bool operator()(const auto& a, const auto& b) const {
    return std::invoke(selector, a) == std::invoke(selector, b);
  }

  std::size_t operator()(const auto& element) const {
    const auto key = std::invoke(selector, element);
    return std::hash<std::remove_const_t<decltype(key)>>{}(key);
  }
};

const auto& DefaultIfNull(const auto& source) { return detail::OrEmpty(source); }

bool IsEmpty(std::ranges::range auto&& source) {
  return std::ranges::begin(source) == std::ranges::end(source);
}
bool IsNullOrEmpty(auto&& source) { return IsEmpty(detail::OrEmpty(source)); }
bool IsNotNullOrEmpty(auto&& source) { return !IsNullOrEmpty(source); }

/// Calls `callback(element)` or `callback(element, index)`.
void ForEach(auto&& source, auto callback) {
  int index = 0;
  for (auto&& element : source) detail::Visit(callback, element, index++);
}

bool SequenceEqual(auto&& source, auto&& second, auto selector) {
  return std::ranges::equal(source, second, {}, selector, selector);
}

/// The first element with the least key, where not-a-number is less than all. Throws `RangeError` for an
/// empty sequence.
auto MinBy(auto&& source, auto selector) { return detail::FirstBest<detail::KeyLess>(source, selector); }
auto MaxBy(auto&& source, auto selector) { return detail::FirstBest<detail::KeyGreater>(source, selector); }

/// The first element of each key.
template <class R, class Selector>
auto Distinct(R&& source, Selector selector) {
  using Compare = CompareSelector<Selector>;
  std::unordered_set<detail::Element<R>, Compare, Compare> seen(0, Compare{selector}, Compare{selector});
  std::vector<detail::Element<R>> distinct;
  for (auto&& element : source) {
    if (seen.insert(element).second) distinct.push_back(element);
  }
  return distinct;
}

/// The accepted elements and the rejected ones.
template <class R>
auto Partition(R&& source, auto predicate) {
  std::pair<std::vector<detail::Element<R>>, std::vector<detail::Element<R>>> parts;
  for (auto&& element : source)
    (std::invoke(predicate, element) ? parts.first : parts.second).push_back(element);
  return parts;
}

/// A random element, or the default for an empty sequence. Either way it first re-seeds the shared generator.
template <class R>
detail::Element<R> RandomAt(R&& source) {
  engine::random::Reseed(engine::random::FreshSeed());
  if (IsEmpty(source)) return {};
  const int index = engine::random::Range(0, detail::Size(source));
  return *std::ranges::next(std::ranges::begin(source), index);
}

/// The same among the distinct elements that are not in `except`.
template <class R>
detail::Element<R> RandomAtExcept(R&& source, auto&& except) {
  std::vector<detail::Element<R>> candidates;
  for (auto&& element : source) {
    if (!detail::Holds(except, element) && !detail::Holds(candidates, element)) candidates.push_back(element);
  }
  return RandomAt(candidates);
}

struct WeightGenerator;

/// An element as likely as its weight, or the default when all are 0. Leaves the shared generator alone.
/// Throws `RangeError` when the total is negative or beyond an `int`.
template <class R>
detail::Element<R> RandomAtWeight(R&& source, auto weightOf) {
  std::int64_t total = 0;
  for (auto&& element : source) total += std::invoke(weightOf, element);
  if (total < 0 || total > std::numeric_limits<int>::max())
    throw RangeError("The weights have no usable total");

  std::int64_t rest = detail::OwnGenerator<WeightGenerator>().Range(0, static_cast<int>(total));
  for (auto&& element : source) {
    rest -= std::invoke(weightOf, element);
    if (rest < 0) return element;
  }
  return {};
}

// These give a `Lazy` view, which must not outlive a source that is not a temporary.

/// Each further piece is a sequence or a single element.
template <class R, class... Pieces>
auto Concat(R&& source, Pieces&&... pieces) {
  return detail::Join<detail::Element<R>>(std::forward<R>(source), std::forward<Pieces>(pieces)...);
}

template <class R, class... Pieces>
auto StartWith(R&& source, Pieces&&... values) {
  return detail::Join<detail::Element<R>>(std::forward<Pieces>(values)..., std::forward<R>(source));
}

template <class R>
auto WhereNot(R&& source, auto predicate) {
  return AsLazy(std::forward<R>(source)).Where(std::not_fn(predicate));
}

template <class R>
auto NotNull(R&& source) {
  return WhereNot(std::forward<R>(source), [](const auto& element) { return detail::IsNull(element); });
}

template <class R>
auto MinElementsBy(R&& source, auto selector) {
  return detail::AllBest<detail::KeyLess>(AsLazy(std::forward<R>(source)), selector);
}

template <class R>
auto MaxElementsBy(R&& source, auto selector) {
  return detail::AllBest<detail::KeyGreater>(AsLazy(std::forward<R>(source)), selector);
}

/// Pages hold `count` elements and are counted from 0.
template <class R>
auto Pager(R&& source, int page, int count) {
  return AsLazy(std::forward<R>(source)).Window(std::int64_t{page} * count, count);
}

/// All pages of that size. Throws `ArgumentError` for a size below 1.
template <class R>
auto Chunks(R&& source, int size) {
  if (size < 1) throw ArgumentError("A chunk holds at least one element");
  const auto pageAt = [all = AsLazy(std::forward<R>(source)), size](int page) {
    return Pager(Lazy(all), page, size);
  };
  return AsLazy(std::views::iota(0) | std::views::transform(pageAt) |
                std::views::take_while([](const auto& chunk) { return !IsEmpty(chunk); }));
}

/// Pairs of index and element.
template <std::ranges::range R>
auto WithIndex(R&& source) {
  using Pair = std::pair<int, detail::Element<R>>;
  return Lazy<Pair>([all = AsLazy(std::forward<R>(source))] {
    return [next = all.Start(), index = 0]() mutable {
      const auto element = next();
      return element ? std::optional<Pair>({index++, *element}) : std::nullopt;
    };
  });
}

/// Throws `ArgumentError` for an absent sequence.
auto WithIndex(const std::ranges::range auto* source) {
  if (!source) throw ArgumentError("source");
  return WithIndex(*source);
}

// Without a candidate the two strict lookups use a default element, and the others throw `RangeError`.
BROVENT_NEAREST_LOOKUP(Nearest, detail::AnyKey, Fail)
BROVENT_NEAREST_LOOKUP(NearestMoreThan, std::greater<>, GiveDefault)
BROVENT_NEAREST_LOOKUP(NearestOrLess, std::less_equal<>, Fail)
BROVENT_NEAREST_LOOKUP(NearestOrMore, std::greater_equal<>, Fail)
BROVENT_NEAREST_LOOKUP(NearestMoreLess, std::less<>, GiveDefault)

}  // namespace BroventGames::IEnumerableExt
