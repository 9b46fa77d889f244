#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

/// The surface on which the graphics below it are drawn, in hierarchy order. It needs a `RectTransform`.
///
/// A root canvas on the screen stands before its camera and keeps its own position, size and scale: the
/// reference size always fits, and a wider or taller screen gives more room. Things on it may lie at depths
/// from -2000 to 2000. A canvas below another only gives its subtree a sorting order of its own.
class Canvas final : public Component {
 public:
  enum class Space {
    Screen,
    World,  ///< Stays where it is put, is drawn over the world and takes no raycasts.
  };

  static constexpr Vec2 kReferenceSize{1080, 1920};

  Space space = Space::Screen;

  /// The orthographic camera of a root canvas on the screen. Without one it borrows another canvas's.
  Ref<Camera> camera;

  int sortingOrder = 0;      ///< A higher one is drawn later, among all canvases.
  bool facesCamera = false;  ///< In the world: drawn upright and square to the view, however it is turned.

  /// The outermost canvas above this one, or itself.
  const Canvas& Root() const;

  /// The whole screen, in pixels.
  static Rect PixelRect();

  /// Pixels per canvas unit.
  static float ScaleFactor();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  void FitScreen();
};

namespace ui {

// Pixels count from the screen's lower left corner. `element` is any transform on a screen canvas; these
// throw when it is on none.

/// The point of `element`'s plane that is seen at the pixel, in the element's own space.
Vec2 ScreenToLocal(const Transform& element, Vec2 pixel);

/// The pixel at which the canvas of `element` shows a world point.
Vec2 WorldToScreen(const Transform& element, Vec3 point);

/// The pixels that the element covers; the box around them when it is turned.
Rect ScreenRect(const RectTransform& element);

}  // namespace ui
}  // namespace engine
