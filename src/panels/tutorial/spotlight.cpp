#include "panels/tutorial/spotlight.h"

#include <algorithm>

#include "engine/ui/brush.h"
#include "foundation/ui/ui_ext.h"

using engine::Rect;
using engine::Vec2;

void Spotlight::Draw(engine::ui::Brush& brush) const {
  const auto shade = [&](const Rect& area) {
    if (area.width > 0 && area.height > 0) brush.Stretched({}, area, color);
  };
  const Rect whole = RectTransform().LocalRect();
  if (!window->Object().ActiveInHierarchy()) return shade(whole);

  const engine::Bounds lit = UIExt::TransformBoundsTo(window, Transform());
  const Vec2 min = lit.min;
  const Vec2 max = lit.max;
  shade(Rect::MinMax(whole.Min(), {whole.Max().x, min.y}));
  shade(Rect::MinMax({whole.x, max.y}, whole.Max()));
  shade(Rect::MinMax({whole.x, min.y}, {min.x, max.y}));
  shade(Rect::MinMax({max.x, min.y}, {whole.Max().x, max.y}));

  const Vec2 room = (max - min) / hole.Size();
  const float cornerScale = std::min({room.x, room.y, 1.f});
  if (cornerScale > 0) brush.Sliced(hole, Rect::MinMax(min, max), Vec2(cornerScale), color);
}
