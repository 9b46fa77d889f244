#pragma once

#include <optional>

#include "engine/core/delegate.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace engine {

/// Lets a finger or the wheel move tall content up and down behind a viewport. The content coasts when
/// let go and springs back from beyond its ends, in real time. A disabled one leaves the content alone.
class ScrollView final : public Component, public DragListener {
 public:
  Ref<engine::RectTransform> content;   ///< An unscaled child of the viewport.
  Ref<engine::RectTransform> viewport;  ///< Its own rectangle when empty. Give it a `Mask`.
  Action<Vec2> valueChanged;  ///< Raised in a frame in which the position changed; y is that position.

  engine::RectTransform& Viewport() const { return viewport ? *viewport : RectTransform(); }

  /// 1 with the content's top at the viewport's, 0 with its bottom there.
  float VerticalPosition() const;

  /// Also stops the coasting.
  void SetVerticalPosition(float position);

 private:
  void OnDisable() override;
  void OnLateFrame() override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent&) override { grip.reset(); }
  void OnWheel(float notches) override;

  /// How far the content's top is above the viewport's; 0 to `Range()` when at rest.
  float Offset() const;
  void SetOffset(float offset);
  float Range() const;
  float Overshoot(float offset) const;
  float FingerHeight(const PointerEvent& event) const;
  void Coast(float seconds);

  std::optional<float> grip;  ///< The offset less the finger's height, while dragged.
  float velocity = 0;
  float lastOffset = 0;
};

}  // namespace engine
