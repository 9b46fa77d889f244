/*
 * Measures and places interface rectangles by fractions of their size, with (0, 0) at the lower
 * left corner and (1, 1) at the upper right. The edge and corner readers go through `PointAt`,
 * which finds the point in the rectangle's own space and converts it to world space on request.
 * The placing functions turn a text anchor into such a fraction with `ToViewportCoords`. They then
 * set anchors, pivot and position in that order, because each later step reads what the earlier
 * ones left.
 */
#include "extension/rect2_ext.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "extension/errors.h"

namespace BroventGames::Rect2Ext {
namespace {

/// The point at that fraction of the rectangle. An axis that `keep` has at 0 is taken through the pivot.
Vec2 PointAt(RectRef rectangle, Vec2 fraction, bool inWorld, Vec2 keep = Vec2(1)) {
  const Vec2 point = rectangle->LocalRect().PointAt(fraction) * keep;
  return inWorld ? Vec2(rectangle->ToWorldPoint({point, 0})) : point;
}

// Zeroing y before the conversion matters for a rotated rectangle: its world x is read where the
// edge meets the pivot's own axis, not at a corner.
float EdgeX(RectRef rectangle, float x, bool inWorld) {
  return PointAt(rectangle, {x, 0}, inWorld, {1, 0}).x;
}
float EdgeY(RectRef rectangle, float y, bool inWorld) {
  return PointAt(rectangle, {0, y}, inWorld, {0, 1}).y;
}

}  // namespace

// Relies on the anchors being numbered row by row from the upper left, three to a row. Value 5
// gives column 5 % 3 = 2 (right) and row 5 / 3 = 1 (middle), so the result is (1, 0.5).
Vec2 ToViewportCoords(TextAnchor textAnchor) {
  constexpr std::array kColumns{left, center, right};
  constexpr std::array kRows{upper, middle, lower};
  const auto index = static_cast<std::size_t>(textAnchor);
  // A negative value turns into a huge index in the cast above, so this one test covers both ends.
  if (index >= kColumns.size() * kRows.size()) {
    throw ArgumentError(fmt::format("Didn't account for {}", static_cast<int>(textAnchor)));
  }
  return {kColumns[index % kColumns.size()], kRows[index / kColumns.size()]};
}

// The position is that of the pivot, so it has to move along with it. For a width of 100, going
// from pivot 0 to 0.5 adds 50 to x.
void SetPivot(RectRef rectangle, Vec2 newPivot) {
  const engine::Vec3 shift(rectangle->Size() * (newPivot - rectangle->Pivot()), 0);
  // Worked out before the pivot is set, so that it builds on the old position.
  const engine::Vec3 position = rectangle->LocalPosition() + shift;
  rectangle->SetPivot(newPivot);
  rectangle->SetLocalPosition(position);
}

// The size is read first, because it depends on the anchors. When both anchors share a point, the
// size delta is the whole size, so the rectangle keeps its dimensions.
void SetAnchors(RectRef rectangle, Vec2 anchorMin, Vec2 anchorMax) {
  const Vec2 size = rectangle->Size();
  rectangle->SetAnchors(anchorMin, anchorMax);
  rectangle->SetSizeDelta(size);
}

void AnchorAndPivotToPoint(RectRef rectangle, Vec2 point) {
  AnchorToPoint(rectangle, point);
  SetPivot(rectangle, point);
}

float RightEdgeX(RectRef rectangle, bool inWorld) { return EdgeX(rectangle, right, inWorld); }
float LeftEdgeX(RectRef rectangle, bool inWorld) { return EdgeX(rectangle, left, inWorld); }
float UpperEdgeY(RectRef rectangle, bool inWorld) { return EdgeY(rectangle, upper, inWorld); }
float LowerEdgeY(RectRef rectangle, bool inWorld) { return EdgeY(rectangle, lower, inWorld); }

Vec2 LowerLeftCorner(RectRef rectangle, bool inWorld) { return PointAt(rectangle, {left, lower}, inWorld); }
Vec2 LowerRightCorner(RectRef rectangle, bool inWorld) { return PointAt(rectangle, {right, lower}, inWorld); }
Vec2 UpperRightCorner(RectRef rectangle, bool inWorld) { return PointAt(rectangle, {right, upper}, inWorld); }
Vec2 UpperLeftCorner(RectRef rectangle, bool inWorld) { return PointAt(rectangle, {left, upper}, inWorld); }
Vec2 Center(RectRef rectangle, bool inWorld) { return PointAt(rectangle, {center, middle}, inWorld); }

// For a size of 200 by 100, an `anchorPos` of (0.5, 1) adds (100, 100) to the corner.
Vec2 GetPositionOnRect(RectRef rectangle, Vec2 anchorPos, bool inWorld) {
  return LowerLeftCorner(rectangle, inWorld) + anchorPos * rectangle->Size();
}

void PositionRelativeToParent(RectRef rectangle, Vec2 anchorPos) {
  const RectRef parent = rectangle->Parent().As<engine::RectTransform>();
  if (!parent) {
    throw ArgumentError(fmt::format("{0} needs to have a parent to be positioned relative to it.",
                                    rectangle->Object().Name()));
  }
  const Vec2 point = GetPositionOnRect(parent, anchorPos, true);
  // Steps back from the matched point to the pivot, which is what the position places. With
  // `anchorPos` 1, pivot 0.5 and width 100, x ends up 50 left of the parent's point.
  rectangle->SetPosition({point - rectangle->Size() * (anchorPos - rectangle->Pivot()), 0});
}

void PositionRelativeToParent(RectRef rectangle, TextAnchor textAnchor) {
  PositionRelativeToParent(rectangle, ToViewportCoords(textAnchor));
}

void ApplyAnchorPreset(RectRef rectangle, TextAnchor preset, bool alsoSetPivot, bool alsoSetPosition) {
  const Vec2 point = ToViewportCoords(preset);
  rectangle->SetAnchors(point, point);
  // Comes before the positioning, which reads the pivot; once the pivot is on the point, the
  // correction there is zero.
  if (alsoSetPivot) SetPivot(rectangle, point);
  if (alsoSetPosition) PositionRelativeToParent(rectangle, point);
}

void ApplyAnchorPresetRecursively(RectRef rectangle, TextAnchor preset, bool alsoSetPivot,
                                  bool alsoSetPosition) {
  // The parent is settled before its children, since a child that is positioned too reads the
  // parent's corner and size.
  ApplyAnchorPreset(rectangle, preset, alsoSetPivot, alsoSetPosition);
  for (const engine::Transform* child : rectangle->Children()) {
    // A child without a rectangle ends its branch: rectangles below it aren't reached.
    if (child->Object().HasRect())
      ApplyAnchorPresetRecursively(child->RectTransform(), preset, alsoSetPivot, alsoSetPosition);
  }
}

}  // namespace BroventGames::Rect2Ext
