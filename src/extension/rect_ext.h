/*
 * Offers shorthands for the offsets and anchors of an interface rectangle, and shifts plain
 * rectangles by value. Anchors read into an `AnchorMinMax` can be written to another rectangle;
 * the offsets are not part of it.
 */
#pragma once

#include "engine/core/enum.h"
#include "engine/scene/rect_transform.h"

namespace BroventGames {

struct AnchorMinMax {
  engine::Vec2 anchorMin;
  engine::Vec2 anchorMax;
};

namespace RectExt {

using RectRef = engine::Ref<engine::RectTransform>;

// Values 0 to 8 pin to a point, 10 to 15 stretch along one axis and 16 along both.
ENGINE_ENUM(AnchorPresets, (TopLeft, 0), (TopCenter, 1), (TopRight, 2), (MiddleLeft, 3), (MiddleCenter, 4),
            (MiddleRight, 5), (BottomLeft, 6), (BottonCenter, 7), (BottomRight, 8), (BottomStretch, 9),
            (VertStretchLeft, 10), (VertStretchRight, 11), (VertStretchCenter, 12), (HorStretchTop, 13),
            (HorStretchMiddle, 14), (HorStretchBottom, 15), (StretchAll, 16));

// Works on a copy and keeps the size: (0, 0, 10, 10) shifted by 5 and 2 gives (5, 2, 10, 10).
inline engine::Rect Shift(engine::Rect rect, float offsetX, float offsetY) {
  return {rect.x + offsetX, rect.y + offsetY, rect.width, rect.height};
}
inline engine::Rect Shift(engine::Rect rect, engine::Vec2 offset) { return Shift(rect, offset.x, offset.y); }

void SetAnchorPosY(RectRef rectangle, float posY);

// How far an edge lies inside its anchor.
void SetLeft(RectRef rectangle, float left);
void SetRight(RectRef rectangle, float right);
void SetTop(RectRef rectangle, float top);
void SetBottom(RectRef rectangle, float bottom);

/// `BottomStretch` changes nothing; `HorStretchBottom` is the one that spans the bottom edge.
void SetAnchor(RectRef rectangle, AnchorPresets allign);

// The result is a copy, so later changes to the rectangle don't show in it.
AnchorMinMax GetAnchorMinMax(RectRef rectangle);
void SetAnchorMinMax(RectRef rectangle, AnchorMinMax anchorMinMax);

}  // namespace RectExt
}  // namespace BroventGames
