/*
 * Turns a sprite, a tint and a fill into brush calls. Draw settles the area and a border scale,
 * then picks the cuts that the fill needs, and its paint lambda draws the sprite and any gloss
 * over it with the same geometry.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/rect_transform.h"
#include "engine/ui/brush.h"

namespace engine {
namespace {

/// The borders' widths added up along each axis.
Vec2 BorderSpan(const Sprite& sprite) {
  const Padding borders = sprite.Borders();
  return {borders.left + borders.right, borders.bottom + borders.top};
}

/// `wanted`, or less along an axis where the borders would not fit.
Vec2 FitBorders(Vec2 span, Vec2 size, float wanted) {
  // Borders 40 wide in a size of 20 allow a scale of at most 0.5. An axis without borders sets no
  // limit and must not be divided by.
  return {span.x > 0 ? std::min(wanted, size.x / span.x) : wanted,
          span.y > 0 ? std::min(wanted, size.y / span.y) : wanted};
}

Rect FitInside(Vec2 shape, const Rect& area) {
  const Vec2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
  return Rect::MinMax(area.Center() - size / 2.f, area.Center() + size / 2.f);
}

}  // namespace

void Image::Draw(ui::Brush& brush) const {
  const Sprite& shown = ShownSprite();
  const float amount = fill == Fill::Whole ? 1 : std::min(fillAmount, 1.f);
  Rect area = RectTransform().LocalRect();
  if (amount <= 0 || area.width <= 0 || area.height <= 0) return;

  const Vec2 span = BorderSpan(shown);
  const bool sliced = span != Vec2();
  if (shown && !sliced && preserveAspect) area = FitInside(shown.Size(), area);
  const Vec2 fitted = FitBorders(span, area.Size(), borderScale);
  // Taken from the whole area, so that a bar's corners keep their size while the filled part has
  // room for them.
  const float cornerScale = std::min(fitted.x, fitted.y);

  const auto paint = [&](const ui::Brush& with, const Rect& part) {
    const auto layer = [&](const Sprite& picture, Color tint) {
      if (sliced) {
        with.Sliced(picture, part, FitBorders(span, part.Size(), cornerScale), tint);
      } else {
        with.Stretched(picture, part, tint);
      }
    };
    layer(shown, color);
    if (const Sprite gloss = shown.Gloss()) layer(gloss, kWhite.WithAlpha(color.a));
  };

  if (amount == 1) {
    paint(brush, area);
  } else if (fill == Fill::Radial) {
    // A sector is convex only up to a half turn, so each half of the dial is cut on its own.
    const float angle = 2 * kPi * amount;
    const Vec2 firstHalf(1, 0);
    // A cut keeps the side its normal points to. At amount 0.25 the normal is (0, 1), which
    // together with the right half leaves the upper right quarter.
    const ui::Brush swept = brush.Cut(area.Center(), {-std::cos(angle), std::sin(angle)});
    if (amount > 0.5f) paint(brush.Cut(area.Center(), firstHalf), area);
    paint(swept.Cut(area.Center(), amount > 0.5f ? -firstHalf : firstHalf), area);
  } else {
    const Rect part{area.x, area.y, area.width * amount, area.height};
    if (sliced) {
      paint(brush, part);
    } else {
      // The picture keeps its full width and is cut off, where a narrower rectangle would squeeze
      // it.
      paint(brush.Cut(part.Max(), {-1, 0}), area);
    }
  }
}

}  // namespace engine
