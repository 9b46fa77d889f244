#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

/// An empty canvas on the default screen, where two canvas units make a pixel.
class CanvasFixture : public EngineTest {
 protected:
  static constexpr engine::Vec2 kCentre{270, 585};

  CanvasFixture() {
    camera.orthographic = true;
    camera.cullingMask = 0;
    camera.clearColor = engine::kBlack;
    engine::Wired([this] { root.AddComponent<engine::Canvas>().camera = camera; });
  }

  /// A `T` on a new rectangle.
  template <class T = engine::Image>
  static T& Add(engine::SceneObject& parent, engine::Vec2 size, engine::Vec2 position = {}) {
    auto& element = engine::SceneObject::CreateRect("Element", parent.Transform());
    element.RectTransform().SetSize(size);
    element.RectTransform().SetAnchoredPosition(position);
    return element.AddComponent<T>();
  }

  /// The pixel of a point of the root canvas.
  static engine::Vec2 PixelOf(engine::Vec2 point) { return kCentre + point / 2.f; }

  engine::Camera& camera = Spawn<engine::Camera>();
  engine::SceneObject& root = engine::SceneObject::CreateRect("Canvas");
};
