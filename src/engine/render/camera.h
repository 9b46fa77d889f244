#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// Looks along its object's forward axis and fills the screen. Its object's scale does not count.
///
/// A screen point is in pixels from the lower left corner, and a viewport point runs from 0 to 1. The z of
/// either is the distance in front of the camera.
class Camera final : public Component {
 public:
  bool orthographic = false;
  float fieldOfView = 60;      ///< Vertical, in degrees.
  float orthographicSize = 5;  ///< Half the height of the view, in world units.
  float nearClip = 1;          ///< May be negative when orthographic.
  float farClip = 1000;
  LayerMask cullingMask = ~LayerBit(kUiLayer);  ///< Empty for a camera that only shows canvases.

  /// Cameras are drawn by ascending depth. The first clears the screen; the others draw over it.
  int depth = 0;
  Color clearColor = Color::Hex(0x9AD8F5);

  /// The one that is drawn first; empty when none is enabled.
  static Ref<Camera> Main();

  /// Those that are active and enabled, in drawing order.
  static const std::vector<Camera*>& AllEnabled();

  /// Width over height.
  float Aspect() const;

  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

  Vec3 WorldToViewportPoint(Vec3 point) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;

  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 pixel) const;

  /// Half the width and height of what it sees at that distance.
  Vec2 HalfExtentAt(float distance) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
