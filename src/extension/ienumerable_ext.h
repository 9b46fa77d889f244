#pragma once

#include "engine/core/random.h"
#include "extension/nearest.h"
#include "extension/ranges.h"

namespace BroventGames::IEnumerableExt {

/// The first element with the least key. Throws `RangeError` for an empty sequence.
template <std::ranges::forward_range R>
detail::Element<R> MinBy(R&& source, auto selector) {
  if (std::ranges::empty(source)) throw RangeError("The sequence has no elements");
  return *std::ranges::min_element(source, detail::KeyLess{}, selector);
}

/// A random element, or the default for an empty sequence. Re-seeds the shared generator first.
template <std::ranges::forward_range R>
detail::Element<R> RandomAt(R&& source) {
  engine::random::Reseed(engine::random::FreshSeed());
  if (std::ranges::empty(source)) return {};
  return *std::ranges::next(std::ranges::begin(source), engine::random::Range(0, detail::Size(source)));
}

}  // namespace BroventGames::IEnumerableExt
