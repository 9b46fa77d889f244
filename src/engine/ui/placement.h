#pragma once

#include <optional>

#include "engine/math/rect.h"

namespace engine {

class Canvas;
class RectTransform;
class SceneObject;
class Transform;

namespace ui {

/// How the plane of an element lies on the screen.
struct PlaneView {
  glm::mat2 axes{1};  ///< The pixels that one local unit along x and along y spans.
  Vec2 origin;

  PlaneView(const Mat4& worldToPixels, const Transform& element);

  Vec2 ToPixel(Vec2 local) const { return origin + axes * local; }

  /// Empty when the plane is seen edge-on or scaled to nothing.
  std::optional<Vec2> ToLocal(Vec2 pixel) const;

  /// The pixels around a local rectangle.
  Rect Cover(const Rect& local) const;
};

/// What an object gets from the canvases, groups and masks on and above it.
struct Placement {
  const Canvas* root = nullptr;  ///< Null outside any canvas.
  Mat4 worldToPixels;            ///< Not known for a canvas in the world, whose view depends on the camera.
  Rect clip;                     ///< Pixels.
  int sortingOrder = 0;
  float alpha = 1;
  bool shown = true;  ///< False below a disabled canvas.
  bool interactable = true;
  bool blocksRaycasts = true;

  static Placement Of(const SceneObject& object);

  /// Turns the placement of an object's parent into the object's own.
  void Enter(const SceneObject& object);

  bool IsOnScreenCanvas() const;
  bool CanBeSeen() const { return shown && alpha > 0 && clip.width > 0 && clip.height > 0; }
};

/// What two rectangles share; a side is not positive when that is nothing.
Rect Intersection(const Rect& a, const Rect& b);

/// Whether `a` is visited before `b` in a walk of the whole scene, parents first.
bool ComesBefore(const Transform& a, const Transform& b);

}  // namespace ui
}  // namespace engine
