/*
 * Paints a dimmer as plain rectangles around a hole measured from the window, in the dimmer's own
 * coordinates. Full-width bands go below and above the hole, and pairs of side strips fill the
 * rest, stepping inward near the corners to approximate a curve. An inactive window, or an inset
 * that leaves the hole a negative size, shades everything.
 */
#include "panels/tutorial/spotlight.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/brush.h"
#include "foundation/ui/ui_ext.h"

using engine::Rect;
using engine::Vec2;

namespace {

constexpr int kCornerSteps = 12;

}  // namespace

void Spotlight::Draw(engine::ui::Brush& brush) const {
  const auto shade = [&](const Rect& area) {
    if (area.width > 0 && area.height > 0) brush.Stretched({}, area, color);
  };
  const Rect whole = RectTransform().LocalRect();
  if (!window->Object().ActiveInHierarchy()) return shade(whole);

  const engine::Bounds lit = UIExt::TransformBoundsTo(window, Transform());
  const Rect hole = Rect::MinMax(Vec2(lit.min) + inset, Vec2(lit.max) - inset);
  const float radius = std::min({cornerRadius, hole.width / 2, hole.height / 2});
  if (radius < 0) return shade(whole);

  // Plain strips only: a sprite's soft edges would leave seams between them.
  const auto beside = [&](float bottom, float top, float reach) {
    shade(Rect::MinMax({whole.x, bottom}, {hole.x + reach, top}));
    shade(Rect::MinMax({hole.Max().x - reach, bottom}, {whole.Max().x, top}));
  };
  float low = hole.y;
  float high = hole.Max().y;
  shade(Rect::MinMax(whole.Min(), {whole.Max().x, low}));
  shade(Rect::MinMax({whole.x, high}, whole.Max()));
  const float step = radius / kCornerSteps;
  for (int i = 0; i < kCornerSteps; ++i, low += step, high -= step) {
    // A strip samples the corner's circle at its middle height. With radius 24 a step is 2 high;
    // the first strip reaches 17.1 into the hole, the last 0.02.
    const float rise = 1 - (static_cast<float>(i) + 0.5f) / kCornerSteps;
    const float reach = radius * (1 - std::sqrt(1 - rise * rise));
    beside(low, low + step, reach);
    beside(high - step, high, reach);
  }
  beside(low, high, 0);
}
