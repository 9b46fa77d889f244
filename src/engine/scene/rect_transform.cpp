/*
 * Keeps two descriptions of a rectangle in step. Setters store anchors, pivot, offset or size and
 * call `FollowParent`, which derives the local position and rectangle from them; `OnMoved` goes
 * the other way and works out the offset from the local position.
 */
#include "engine/scene/rect_transform.h"

#include "engine/scene/scene_object.h"

namespace engine {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  FollowParent();
}

void RectTransform::SetPivot(Vec2 value) {
  pivot = value;
  FollowParent();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  anchoredPosition = position;
  FollowParent();
}

void RectTransform::SetAnchoredPosition3D(Vec3 position) {
  // The z goes first, since `FollowParent` keeps whatever z is stored.
  StoreLocalPosition({Vec2(LocalPosition()), position.z});
  SetAnchoredPosition(position);
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  sizeDelta = delta;
  FollowParent();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // Offsets of (10, 10) and (-10, -10) give a size delta of (-20, -20) and, with a centred pivot,
  // a position of (0, 0).
  sizeDelta = max - min;
  SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::Stretch(Padding padding) {
  SetAnchors({0, 0}, {1, 1});
  SetOffsets({padding.left, padding.bottom}, {-padding.right, -padding.top});
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const auto corner = [this](float x, float y) { return ToWorldPoint({rect.PointAt({x, y}), 0}); };
  return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

void RectTransform::FollowParent() {
  const Rect anchors = AnchorRect();
  StoreLocalPosition({anchors.PointAt(pivot) + anchoredPosition, LocalPosition().z});

  const Vec2 size = anchors.Size() + sizeDelta;
  const Rect next{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
  // Children hang from the rectangle alone, so a mere move does not concern them.
  if (std::exchange(rect, next) != next) NotifyChildren();
}

void RectTransform::OnMoved() { anchoredPosition = Vec2(LocalPosition()) - AnchorRect().PointAt(pivot); }

Rect RectTransform::AnchorRect() const {
  const Ref<Transform> above = Parent();
  // With no area to span, the size is `sizeDelta` alone.
  if (!above || !above->Object().HasRect()) return {};
  const Rect& area = above->Object().RectTransform().LocalRect();
  return Rect::MinMax(area.PointAt(anchorMin), area.PointAt(anchorMax));
}

}  // namespace engine
