#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <utility>

namespace BroventGames {

/// A view that computes its elements while it is traversed, and anew each time; unlike the standard views it
/// remembers nothing in between.
template <class T>
class Lazy : public std::ranges::view_base {
 public:
  /// One traversal: each call gives the next element, and nothing at the end.
  using Cursor = std::function<std::optional<T>()>;

  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    explicit Iterator(Cursor cursor) : next(std::move(cursor)), current(next()) {}

    const T& operator*() const { return *current; }
    Iterator& operator++() {
      current = next();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return !current; }

   private:
    Cursor next;
    std::optional<T> current;
  };

  explicit Lazy(std::function<Cursor()> start) : start(std::move(start)) {}

  /// Keeps a temporary range alive, and only refers to any other.
  template <std::ranges::viewable_range R>
  static Lazy Over(R&& range) {
    const auto view = std::make_shared<std::views::all_t<R>>(std::views::all(std::forward<R>(range)));
    return Lazy([view] {
      return [view, at = std::ranges::begin(*view), begun = false]() mutable -> std::optional<T> {
        if (std::exchange(begun, true) && at != std::ranges::end(*view)) ++at;
        if (at == std::ranges::end(*view)) return std::nullopt;
        return *at;
      };
    });
  }

  Cursor Start() const { return start(); }
  Iterator begin() const { return Iterator(start()); }
  std::default_sentinel_t end() const { return {}; }

  Lazy Where(std::function<bool(const T&)> accepts) const {
    return Lazy([source = *this, accepts] {
      return [next = source.Start(), accepts] {
        auto element = next();
        while (element && !accepts(*element)) element = next();
        return element;
      };
    });
  }

  /// At most `count` elements, after the first `skipped`.
  Lazy Window(std::int64_t skipped, int count) const {
    return Lazy([source = *this, skipped, count] {
      return [next = source.Start(), toSkip = skipped, left = count]() mutable -> std::optional<T> {
        if (left <= 0) return std::nullopt;
        --left;
        while (toSkip > 0 && next()) --toSkip;
        return next();
      };
    });
  }

  Lazy Then(Lazy rest) const {
    return Lazy([source = *this, rest] {
      return [next = source.Start(), pending = std::optional(rest)]() mutable {
        if (auto element = next(); element || !pending) return element;
        next = std::exchange(pending, std::nullopt)->Start();
        return next();
      };
    });
  }

 private:
  std::function<Cursor()> start;
};

template <std::ranges::viewable_range R>
auto AsLazy(R&& range) {
  return Lazy<std::ranges::range_value_t<R>>::Over(std::forward<R>(range));
}

}  // namespace BroventGames
