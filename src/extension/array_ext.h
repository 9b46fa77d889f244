#pragma once

#include <span>

#include "extension/ilist_ext.h"
#include "extension/list_ext.h"
#include "extension/own_generator.h"

/// Operations on containers of a fixed length; a new one is a vector. An index or range that lies outside the
/// array throws `RangeError` before anything is changed.
namespace BroventGames::ArrayExt {

using detail::FindNearestWithinRadius;
using detail::GetComponentsInElements;
using detail::Sort;
using detail::SortDescending;
using IListExt::Find;
using IListExt::FindAll;
using IListExt::FindIndex;
using IListExt::FindLast;
using IListExt::FindLastIndex;
using IListExt::ForEach;
using ListExt::Get;
using ListExt::IsEmpty;
using ListExt::IsNull;

auto AsReadOnly(const auto& array) { return std::span(array); }

auto First(const auto& array) { return detail::At(array, 0); }
auto Last(const auto& array) { return detail::At(array, detail::Size(array) - 1); }

// Unlike most, these three throw `ArgumentError` for an absent array.
bool Exists(const auto& array, auto predicate) { return IListExt::Any(detail::Present(array), predicate); }
bool TrueForAll(const auto& array, auto predicate) {
  return IListExt::All(detail::Present(array), predicate);
}
void SetActiveElements(const auto& array, bool isActive) {
  detail::SetActiveElements(detail::Present(array), isActive);
}

/// The default for an absent or empty array.
template <class Array>
detail::Element<Array> ElementAtRandom(const Array& array) {
  return IListExt::ElementAtRandom(detail::OrEmpty(array));
}

/// Calls `callback(element, index)`.
void ForEachWithIterator(auto& array, auto callback) { ForEach(array, callback); }

// Forward searches over `count` elements from `startIndex`, or over all from there.

int FindIndex(const auto& array, int startIndex, int count, auto predicate) {
  const int found = FindIndex(detail::Slice(array, startIndex, count), predicate);
  return found < 0 ? found : startIndex + found;
}

int FindIndex(const auto& array, int startIndex, auto predicate) {
  return FindIndex(array, startIndex, detail::Size(detail::SliceFrom(array, startIndex)), predicate);
}

/// Calls `callback(index)` for the first accepted element, if there is one.
template <class Array>
void FindIndex(const Array& array, std::predicate<const detail::Element<Array>&> auto predicate,
               auto callback) {
  if (const int index = FindIndex(array, predicate); index >= 0) callback(index);
}

/// `range` is nothing, a start index, or a start index and a count.
int IndexOf(const auto& array, const auto& value, std::same_as<int> auto... range) {
  return FindIndex(array, range..., [&](const auto& element) { return element == value; });
}

// Backward searches over `count` elements from `startIndex` down, or over all from there.

int FindLastIndex(const auto& array, int startIndex, int count, auto predicate) {
  const std::int64_t first = std::int64_t{startIndex} - count + 1;
  const int found = FindLastIndex(detail::Slice(array, first, count), predicate);
  return found < 0 ? found : static_cast<int>(first + found);
}

int FindLastIndex(const auto& array, int startIndex, auto predicate) {
  return FindLastIndex(detail::Slice(array, 0, std::int64_t{startIndex} + 1), predicate);
}

auto FindLast(const auto& array, int startIndex, int count, auto predicate) {
  return IListExt::ElementAtOrDefault(array, FindLastIndex(array, startIndex, count, predicate));
}

auto FindLast(const auto& array, int startIndex, auto predicate) {
  return IListExt::ElementAtOrDefault(array, FindLastIndex(array, startIndex, predicate));
}

int LastIndexOf(const auto& array, const auto& value, std::same_as<int> auto... range) {
  return FindLastIndex(array, range..., [&](const auto& element) { return element == value; });
}

/// The elements inside the axis-aligned box of that size around `origin`, its faces included.
auto FindNearestWithinRectangle(const auto& array, const engine::Transform& origin, engine::Vec3 size) {
  return FindAll(array, [&](const auto& element) {
    return glm::all(
        glm::lessThanEqual(glm::abs(detail::PositionOf(element) - origin.Position()), size / 2.f));
  });
}

// These give a new array.

/// Without the first element that equals `item`.
[[nodiscard]] auto Remove(const auto& array, const auto& item) {
  auto rest = detail::ToVector(array);
  ListExt::Remove(rest, [&](const auto& element) { return element == item; });
  return rest;
}

[[nodiscard]] auto RemoveAll(const auto& array, const auto& items) {
  return FindAll(array, [&](const auto& element) { return !detail::Holds(items, element); });
}

[[nodiscard]] auto ClearNullSlots(const auto& array) {
  return FindAll(array, [](const auto& element) { return !detail::IsNull(element); });
}

// These work in place.

/// Sets the elements to the default.
template <class Array>
void Clear(Array& array, int index, int length) {
  std::ranges::fill(detail::Slice(array, index, length), detail::Element<Array>{});
}

void Clear(auto& array, int index = 0) { Clear(array, index, detail::Size(detail::SliceFrom(array, index))); }

void Reverse(auto& array) { std::ranges::reverse(array); }
void Reverse(auto& array, int index, int length) {
  std::ranges::reverse(detail::Slice(array, index, length));
}

/// Each step moves the first element to the end.
void ShiftLeft(auto&& array, int shiftCount = 1) {
  if (shiftCount <= 0 || IsEmpty(array)) return;
  std::ranges::rotate(array, std::ranges::begin(array) + shiftCount % detail::Size(array));
}

void ShiftRight(auto& array, int shiftCount = 1) { ShiftLeft(array | std::views::reverse, shiftCount); }

struct ShuffleGenerator;

/// Leaves the shared generator alone.
void Shuffle(auto& array) {
  auto& generator = detail::OwnGenerator<ShuffleGenerator>();
  const auto first = std::ranges::begin(array);
  for (int n = detail::Size(array); n > 1; --n) std::iter_swap(first + generator.Range(0, n), first + n - 1);
}

}  // namespace BroventGames::ArrayExt
