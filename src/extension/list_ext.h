#pragma once

#include "extension/ilist_ext.h"
#include "extension/log.h"
#include "extension/scene_elements.h"
#include "extension/sorting.h"

/// Operations on lists that can grow. Those without a result change the list in place.
namespace BroventGames::ListExt {

using detail::FindNearestWithinRadius;
using detail::GetComponentsInElements;
using detail::SetActiveElements;
using detail::Sort;
using detail::SortDescending;

using SceneObjects = std::vector<engine::Ref<engine::SceneObject>>;

bool IsEmpty(const auto& list) { return std::ranges::empty(list); }
bool IsNull(const auto& list) { return detail::IsAbsent(list); }

/// The default beyond the end or for an absent list. Throws `RangeError` for a negative index.
template <class List>
detail::Element<List> Get(const List& list, int index) {
  const auto& elements = detail::OrEmpty(list);
  if (!IsNull(list) && index < detail::Size(elements)) return detail::At(elements, index);
  Log::ErrorMessage("List is null or empty!");
  return {};
}

/// The default for an empty or absent list.
auto GetFirst(const auto& list) { return Get(list, 0); }
auto GetLast(const auto& list) { return Get(list, std::max(detail::Size(detail::OrEmpty(list)) - 1, 0)); }

/// Unlike the general form, throws `RangeError` for an empty list.
engine::Ref<engine::SceneObject> GetLast(const SceneObjects& objects);

/// Appends the sequence, which may be the list itself.
void Add(auto& list, std::ranges::range auto&& sequence) {
  std::ranges::move(detail::ToVector(sequence), std::back_inserter(list));
}

void AddRange(auto& list, const auto&... lists) { (ListExt::Add(list, lists), ...); }

void AddIfNotExist(auto& list, const auto& value) {
  if (!detail::Holds(list, value)) list.push_back(value);
}

void InsertFirst(auto& list, const auto& item) { list.insert(list.begin(), item); }

void Set(auto& list, std::ranges::range auto&& sequence) {
  const auto elements = detail::ToVector(sequence);
  list.assign(elements.begin(), elements.end());
}

/// Appends `endIndex` - `startIndex` copies of `value`.
void Fill(auto& list, int startIndex, int endIndex, const auto& value) {
  if (endIndex > startIndex) list.insert(list.end(), std::int64_t{endIndex} - startIndex, value);
}

/// Only ever shortens the list. Throws `RangeError` for a negative size.
void SetSize(auto& list, int size) {
  if (size < detail::Size(list)) list.erase(detail::SliceFrom(list, size).begin(), list.end());
}

/// Leaves at most `count` - 1 elements. Throws `RangeError` for a count below 1.
void RemoveSince(auto& list, int count) { SetSize(list, std::max(count, 0) - 1); }

/// Only the first element that the predicate accepts.
void Remove(auto& list, auto predicate) {
  if (const int index = IListExt::FindIndex(list, predicate); index >= 0) list.erase(list.begin() + index);
}

/// Takes the element out; the default for an empty or absent list.
template <std::ranges::range List>
detail::Element<List> RemoveFirst(List& list) {
  return IsEmpty(list) ? detail::Element<List>{} : detail::TakeAt(list, 0);
}

template <std::ranges::range List>
detail::Element<List> RemoveLast(List& list) {
  return IsEmpty(list) ? detail::Element<List>{} : detail::TakeAt(list, detail::Size(list) - 1);
}

template <class List>
detail::Element<List> RemoveFirst(List* list) {
  return list ? RemoveFirst(*list) : detail::Element<List>{};
}

template <class List>
detail::Element<List> RemoveLast(List* list) {
  return list ? RemoveLast(*list) : detail::Element<List>{};
}

/// Handles to destroyed objects stay; `RemoveNull` drops those too.
void ClearEmptySlots(auto& list) {
  list.erase(
      std::remove_if(list.begin(), list.end(), [](const auto& element) { return detail::IsNull(element); }),
      list.end());
}

void Shuffle(auto& list) {
  const int count = detail::Size(list);
  for (int i = 0; i + 1 < count; ++i) {
    std::iter_swap(list.begin() + i, list.begin() + engine::random::Range(i, count));
  }
}

/// Shuffles so that every position gets a different element, or plainly when no such order exists.
template <class List>
void ShufflePlus(List& list) {
  constexpr int kMostAttempts = 64;
  const List before = list;
  const int count = detail::Size(list);
  const auto positions = std::views::iota(0, count);
  const auto unmoved = [&](int i) { return list[i] == before[i]; };
  const auto tooCommon = [&](const auto& value) {
    return std::count(before.begin(), before.end(), value) > count / 2;
  };
  if (std::ranges::any_of(before, tooCommon)) return ListExt::Shuffle(list);

  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    list = before;
    ListExt::Shuffle(list);
    if (std::ranges::none_of(positions, unmoved)) return;
  }
  // Among many equal elements, luck could take for ever. No value fills more than half of the list, so each
  // unmoved element has a place to swap with where its value neither is nor was.
  for (const int i : positions) {
    if (!unmoved(i)) continue;
    const auto other =
        std::ranges::find_if(positions, [&](int j) { return list[j] != list[i] && before[j] != list[i]; });
    std::iter_swap(list.begin() + i, list.begin() + *other);
  }
}

// These give a new list, in which objects that tie keep their order.

[[nodiscard]] SceneObjects SortByDistance(SceneObjects objects, engine::Vec3 point);
[[nodiscard]] SceneObjects SortByXValue(SceneObjects objects);
[[nodiscard]] SceneObjects SortByYValue(SceneObjects objects);
[[nodiscard]] SceneObjects SortByZValue(SceneObjects objects);

/// Without the absent and the destroyed.
[[nodiscard]] SceneObjects RemoveNull(SceneObjects objects);

}  // namespace BroventGames::ListExt
