#pragma once

#include <array>

#include "engine/scene/transform.h"

namespace engine {

/// The transform of an interface element: a rectangle that hangs from anchors in its parent's rectangle.
/// Anchors and the pivot are fractions, (0, 0) being the lower left corner. A parent without a rectangle
/// counts as one of no size. A new one is 100 by 100, centred.
class RectTransform final : public Transform {
 public:
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);

  /// The point of the rectangle at which its position lies, and about which it turns and scales.
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value);

  /// The pivot's offset from its point between the anchors. The 3D form adds the local z.
  Vec2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vec2 position);
  Vec3 AnchoredPosition3D() const { return {anchoredPosition, LocalPosition().z}; }
  void SetAnchoredPosition3D(Vec3 position);

  /// How much larger it is than the space between its anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 delta);

  Vec2 Size() const { return rect.Size(); }
  void SetSize(Vec2 size) { SetSizeDelta(sizeDelta + size - Size()); }

  /// The lower left and upper right corners' offsets from their anchors.
  Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);

  /// Fills the parent, less the padding.
  void Stretch(Padding padding = {});

  /// In its own space, with the pivot at the origin.
  const Rect& LocalRect() const { return rect; }

  /// Lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> WorldCorners() const;

 private:
  void FollowParent() override;
  void OnMoved() override;

  Rect AnchorRect() const;

  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100};
  Rect rect{-50, -50, 100, 100};
};

}  // namespace engine
