#pragma once

#include <limits>

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace engine {

class SceneObject;

struct PointerEvent {
  static constexpr long kNoFinger = std::numeric_limits<long>::max();

  Vec2 position;  ///< Pixels from the screen's lower left corner.

  /// The frame in which the press began (`time::FrameCount`). An event made by code, with no finger behind
  /// it, began after everything.
  long pressFrame = kNoFinger;

  bool FromFinger() const { return pressFrame != kNoFinger; }
};

/// For components that answer presses. A press goes to the nearest object, from the graphic under the
/// finger upwards, that has an enabled listener; all of that object's listeners hear it. Nothing is heard
/// below a canvas group that is not interactable, nor below a `PressGuard` that is still settling, nor on an
/// object that has not yet settled where the press began (see `ui::kSettleSeconds`): such a press is
/// swallowed. A press that is lifted over something else, or whose object stops being what a press under the
/// finger reaches (hidden, covered, locked, moved away) before it is lifted, never clicks.
class PointerListener {
 public:
  /// Whether a press would do anything now. An object takes presses while all of its listeners do, and one
  /// that starts to again settles anew.
  virtual bool TakesPresses() const { return true; }

  virtual void OnPointerDown(const PointerEvent&) {}

  /// Follows every `OnPointerDown`, also when a drag takes over or the object has been hidden since.
  virtual void OnPointerUp(const PointerEvent&) {}

  /// After `OnPointerUp`, when the finger was lifted over the same object.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PointerListener() = default;
};

/// For components that follow a finger once it has travelled a little, found in the same way.
class DragListener {
 public:
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnDragEnd(const PointerEvent&) {}
  virtual void OnWheel(float /*notches*/) {}

 protected:
  ~DragListener() = default;
};

namespace ui {

/// The object whose listeners would hear a press that began at that pixel now.
Ref<SceneObject> PressTargetAt(Vec2 pixel);

/// Whether something at that pixel listens for presses but would not hear one there now, as while it
/// settles, or while its group is locked as it pops in.
bool IsSettlingAt(Vec2 pixel);

namespace detail {
void DispatchPointerEvents();
}

}  // namespace ui
}  // namespace engine
