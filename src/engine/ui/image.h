#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

/// A sprite tinted by the colour, or without a sprite a plain rectangle. It needs a `RectTransform`.
/// A sprite with borders is drawn in nine slices; they shrink in proportion where the rectangle is too small.
class Image final : public Graphic {
 public:
  /// Which part `fillAmount` shows.
  enum class Fill {
    Whole,
    Horizontal,  ///< From the left. A sprite with borders keeps both of its ends.
    Radial,      ///< Clockwise from the top.
  };

  Sprite sprite;
  Sprite overrideSprite;        ///< Shown in place of `sprite` while it is set.
  bool preserveAspect = false;  ///< Fits a sprite without borders into the rectangle undistorted.
  float borderScale = 1;        ///< Makes the borders, and so the corners, larger or smaller.

  Fill fill = Fill::Whole;
  float fillAmount = 1;  ///< From 0 to 1.

  const Sprite& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }

  void Draw(ui::Brush& brush) const override;
};

}  // namespace engine
