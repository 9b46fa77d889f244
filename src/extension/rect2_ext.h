#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/text.h"

/// Edges, corners and sizes of an interface rectangle are in its own space, unless `inWorldCoordinates`.
namespace BroventGames::Rect2Ext {

using RectRef = engine::Ref<engine::RectTransform>;
using engine::TextAnchor;
using engine::Vec2;

inline constexpr float upper = 1;
inline constexpr float middle = 0.5f;
inline constexpr float lower = 0;
inline constexpr float right = 1;
inline constexpr float center = 0.5f;
inline constexpr float left = 0;

/// Throws `ArgumentError` for a value that is none of the nine anchors.
Vec2 ToViewportCoords(TextAnchor textAnchor);

/// The rectangle stays where it is.
void SetPivot(RectRef rectangle, Vec2 newPivot);
inline void SetPivot(RectRef rectangle, TextAnchor textAnchor) {
  SetPivot(rectangle, ToViewportCoords(textAnchor));
}

/// The size delta becomes the size that it had.
void SetAnchors(RectRef rectangle, Vec2 anchorMin, Vec2 anchorMax);
inline void AnchorToPoint(RectRef rectangle, Vec2 point) { SetAnchors(rectangle, point, point); }
void AnchorAndPivotToPoint(RectRef rectangle, Vec2 point);

float RightEdgeX(RectRef rectangle, bool inWorldCoordinates);
float LeftEdgeX(RectRef rectangle, bool inWorldCoordinates);
float UpperEdgeY(RectRef rectangle, bool inWorldCoordinates);
float LowerEdgeY(RectRef rectangle, bool inWorldCoordinates);

Vec2 LowerLeftCorner(RectRef rectangle, bool inWorldCoordinates);
Vec2 LowerRightCorner(RectRef rectangle, bool inWorldCoordinates);
Vec2 UpperRightCorner(RectRef rectangle, bool inWorldCoordinates);
Vec2 UpperLeftCorner(RectRef rectangle, bool inWorldCoordinates);
Vec2 Center(RectRef rectangle, bool inWorldCoordinates);

inline float Width(RectRef rectangle) { return rectangle->Size().x; }
inline float Height(RectRef rectangle) { return rectangle->Size().y; }

/// The lower left corner plus that fraction of the size, which is in local units either way.
Vec2 GetPositionOnRect(RectRef rectangle, Vec2 anchorPos, bool inWorldCoordinates);

/// Puts that point of the rectangle on the same point of its parent, at world z 0; it takes one local unit
/// for one world unit. Throws `ArgumentError` when there is no parent with a rectangle.
void PositionRelativeToParent(RectRef rectangle, Vec2 anchorPos);
void PositionRelativeToParent(RectRef rectangle, TextAnchor textAnchor);

/// Pins both anchors to that point. Unlike `AnchorToPoint` it keeps the size delta, so a stretched rectangle
/// takes its size delta as its size.
void ApplyAnchorPreset(RectRef rectangle, TextAnchor preset, bool alsoSetPivot = false,
                       bool alsoSetPosition = false);

/// Children without a rectangle are passed over.
void ApplyAnchorPresetRecursively(RectRef rectangle, TextAnchor preset, bool alsoSetPivot = false,
                                  bool alsoSetPosition = false);

}  // namespace BroventGames::Rect2Ext
