#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

/// A dimmer with a hole that follows another element. The pointer is caught in the hole too.
class Spotlight final : public engine::Graphic {
 public:
  engine::Ref<engine::RectTransform> window;  ///< There is no hole while it is inactive.
  engine::Sprite hole;                        ///< In nine slices: clear inside, opaque white along its edges.

  void Draw(engine::ui::Brush& brush) const override;
};
