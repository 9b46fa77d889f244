/*
 * Changes single edges, the anchors or the anchored height of an interface rectangle. The edge
 * setters read the current offsets, replace one component and write both corners back, so the
 * other three offsets are kept. Presets become a pair of anchors in fractions of the parent, with
 * 0 at the left and bottom and 1 at the right and top.
 */
#include "extension/rect_ext.h"

namespace BroventGames::RectExt {

void SetAnchorPosY(RectRef rectangle, float posY) {
  rectangle->SetAnchoredPosition({rectangle->AnchoredPosition().x, posY});
}

void SetLeft(RectRef rectangle, float left) {
  rectangle->SetOffsets({left, rectangle->OffsetMin().y}, rectangle->OffsetMax());
}

// The maximum offset counts outward from its anchor, so an inset is negated: 10 is stored as -10.
void SetRight(RectRef rectangle, float right) {
  rectangle->SetOffsets(rectangle->OffsetMin(), {-right, rectangle->OffsetMax().y});
}

void SetTop(RectRef rectangle, float top) {
  rectangle->SetOffsets(rectangle->OffsetMin(), {rectangle->OffsetMax().x, -top});
}

void SetBottom(RectRef rectangle, float bottom) {
  rectangle->SetOffsets({rectangle->OffsetMin().x, bottom}, rectangle->OffsetMax());
}

void SetAnchor(RectRef rectangle, AnchorPresets allign) {
  using enum AnchorPresets;
  // Both anchors on one point, so the rectangle doesn't stretch with its parent.
  const auto pin = [&](float x, float y) { rectangle->SetAnchors({x, y}, {x, y}); };
  // The anchors span the parent from bottom to top, so the height follows the parent's, while x
  // hangs on a single fraction.
  const auto spanHeight = [&](float x) { rectangle->SetAnchors({x, 0}, {x, 1}); };
  const auto spanWidth = [&](float y) { rectangle->SetAnchors({0, y}, {1, y}); };
  // There is no default case: a value outside the enumeration leaves the anchors as they are.
  switch (allign) {
    case TopLeft:
      return pin(0, 1);
    case TopCenter:
      return pin(0.5f, 1);
    case TopRight:
      return pin(1, 1);
    case MiddleLeft:
      return pin(0, 0.5f);
    case MiddleCenter:
      return pin(0.5f, 0.5f);
    case MiddleRight:
      return pin(1, 0.5f);
    case BottomLeft:
      return pin(0, 0);
    case BottonCenter:
      return pin(0.5f, 0);
    case BottomRight:
      return pin(1, 0);
    case BottomStretch:
      return;
    case VertStretchLeft:
      return spanHeight(0);
    case VertStretchRight:
      return spanHeight(1);
    case VertStretchCenter:
      return spanHeight(0.5f);
    case HorStretchTop:
      return spanWidth(1);
    case HorStretchMiddle:
      return spanWidth(0.5f);
    case HorStretchBottom:
      return spanWidth(0);
    case StretchAll:
      return rectangle->SetAnchors({0, 0}, {1, 1});
  }
}

AnchorMinMax GetAnchorMinMax(RectRef rectangle) { return {rectangle->AnchorMin(), rectangle->AnchorMax()}; }

void SetAnchorMinMax(RectRef rectangle, AnchorMinMax anchorMinMax) {
  rectangle->SetAnchors(anchorMinMax.anchorMin, anchorMinMax.anchorMax);
}

}  // namespace BroventGames::RectExt
