#pragma once

#include "engine/scene/scene_object.h"
#include "extension/ranges.h"

/// What arrays and lists of scene objects, transforms or components can do alike.
namespace BroventGames::detail {

inline engine::SceneObject& ObjectOf(engine::Ref<engine::SceneObject> object) { return *object; }
inline engine::SceneObject& ObjectOf(engine::Ref<engine::Component> component) { return component->Object(); }

engine::Vec3 PositionOf(const auto& element) { return ObjectOf(element).Transform().Position(); }

/// An absent container is left alone.
void SetActiveElements(const auto& elements, bool isActive) {
  // A copy, since activating an object runs code that may change the container.
  for (const auto& element : ToVector(OrEmpty(elements))) ObjectOf(element).SetActive(isActive);
}

/// The first `T` of each element's object that has one.
template <class T>
std::vector<engine::Ref<T>> GetComponentsInElements(const auto& elements) {
  std::vector<engine::Ref<T>> components;
  for (const auto& element : elements) {
    if (!element) continue;
    if (const auto component = ObjectOf(element).template GetComponent<T>()) components.push_back(component);
  }
  return components;
}

/// The elements at most `radius` away, in their own order. Height counts only with `controlYPosition`.
auto FindNearestWithinRadius(const auto& elements, const engine::Transform& origin, float radius,
                             bool controlYPosition = false) {
  return ToVector(elements | std::views::filter([&](const auto& element) {
                    engine::Vec3 offset = PositionOf(element) - origin.Position();
                    if (!controlYPosition) offset.y = 0;
                    return glm::length(offset) <= radius;
                  }));
}

}  // namespace BroventGames::detail
