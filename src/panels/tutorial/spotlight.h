#pragma once

#include "engine/ui/graphic.h"

/// A dimmer with a hole that follows another element. The pointer is caught in the hole too.
class Spotlight final : public engine::Graphic {
 public:
  engine::Ref<engine::RectTransform> window;  ///< There is no hole while it is inactive.
  float inset = 0;                            ///< How far inside the window's rectangle the hole begins.
  float cornerRadius = 0;                     ///< The corners are stepped: let the window's frame cover them.

  void Draw(engine::ui::Brush& brush) const override;
};
