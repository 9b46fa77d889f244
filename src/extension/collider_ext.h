#pragma once

#include <algorithm>
#include <string_view>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "extension/ranges.h"

/// Operations on a range of handles to colliders. Distances are measured to their objects' positions, and
/// ties keep the given order. Asking an empty range for a collider throws `RangeError`.
namespace BroventGames::ColliderExt {

/// The collider at index `n` by that order of distance; the first when there are not so many.
template <class Order, class R>
detail::Element<R> GetByDistance(R&& colliders, engine::Vec3 originPosition, int n) {
  auto sorted = detail::ToVector(colliders);
  std::ranges::stable_sort(sorted, Order{}, [&](const auto& collider) {
    return engine::SqrLength(collider->Transform().Position() - originPosition);
  });
  return detail::At(sorted, n < detail::Size(sorted) ? n : 0);
}

auto GetNClosestCollider(auto&& colliders, engine::Vec3 originPosition, int n) {
  return GetByDistance<detail::KeyLess>(colliders, originPosition, n);
}

auto GetNFurthestCollider(auto&& colliders, engine::Vec3 originPosition, int n) {
  return GetByDistance<detail::KeyGreater>(colliders, originPosition, n);
}

auto GetClosestCollider(auto&& colliders, engine::Vec3 originPosition) {
  return GetNClosestCollider(colliders, originPosition, 0);
}

auto GetFurthestCollider(auto&& colliders, engine::Vec3 originPosition) {
  return GetNFurthestCollider(colliders, originPosition, 0);
}

auto FilterCollider(auto&& colliders, std::string_view filterTag) {
  auto tagged = detail::ToVector(colliders);
  std::erase_if(tagged, [&](const auto& collider) { return collider->Object().tag != filterTag; });
  return tagged;
}

void DisableAllColliders(auto&& colliders) {
  for (const auto& collider : colliders) collider->SetEnabled(false);
}

void EnableAllColliders(auto&& colliders) {
  for (const auto& collider : colliders) collider->SetEnabled(true);
}

void SetAllCollidersTrigger(auto&& colliders, bool isTrigger) {
  for (const auto& collider : colliders) collider->SetTrigger(isTrigger);
}

}  // namespace BroventGames::ColliderExt
