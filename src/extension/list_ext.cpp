#include "extension/list_ext.h"

namespace BroventGames::ListExt {
namespace {

SceneObjects SortedAlong(int axis, SceneObjects objects) {
  Sort(objects, [axis](const auto& object) { return detail::PositionOf(object)[axis]; });
  return objects;
}

}  // namespace

engine::Ref<engine::SceneObject> GetLast(const SceneObjects& objects) {
  return detail::At(objects, detail::Size(objects) - 1);
}

SceneObjects SortByDistance(SceneObjects objects, engine::Vec3 point) {
  Sort(objects, [point](const auto& object) { return glm::distance(detail::PositionOf(object), point); });
  return objects;
}

SceneObjects SortByXValue(SceneObjects objects) { return SortedAlong(0, std::move(objects)); }
SceneObjects SortByYValue(SceneObjects objects) { return SortedAlong(1, std::move(objects)); }
SceneObjects SortByZValue(SceneObjects objects) { return SortedAlong(2, std::move(objects)); }

SceneObjects RemoveNull(SceneObjects objects) {
  std::erase_if(objects, [](const auto& object) { return !object; });
  return objects;
}

}  // namespace BroventGames::ListExt
