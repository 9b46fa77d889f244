#pragma once

#include "engine/scene/component.h"

namespace engine {
class Canvas;
}

/// Keeps a rectangle, whose parent covers the screen, clear of notches and rounded corners.
class SafeAreaController final : public engine::Component {
 public:
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::RectTransform> safeAreaRect;

 private:
  void OnStart() override;
};
