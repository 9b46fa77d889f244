#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/ui/placement.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

class Batch;

/// What a graphic draws with. It takes shapes in the graphic's own space, and clips, fades and greys them.
class Brush {
 public:
  enum class Layer { Outline, Face };

  Brush(Batch& batch, const PlaneView& view, const Rect& clip, float alpha, bool grey)
      : batch(&batch), view(view), clip(clip), alpha(alpha), grey(grey) {}

  /// By how much the groups above fade everything.
  float Alpha() const { return alpha; }

  /// A brush that draws only on the side of a line to which `normal` points. It can be cut twice.
  Brush Cut(Vec2 point, Vec2 normal) const;

  /// An empty sprite draws a plain rectangle.
  void Stretched(const Sprite& sprite, const Rect& area, Color color) const;
  void Sliced(const Sprite& sprite, const Rect& area, Vec2 borderScale, Color color) const;
  void Letter(char32_t code, Vec2 pen, const TextStyle& style, Color color, Layer layer) const;

 private:
  struct HalfPlane {
    Vec2 point;
    Vec2 normal;
  };

  Vec2 PixelsPerUnit() const { return {glm::length(view.axes[0]), glm::length(view.axes[1])}; }
  bool Shows(const Rect& area, Color color) const;

  /// Without `uv` it is plain.
  void Quad(const Rect& area, const std::optional<Rect>& uv, Color color) const;

  Batch* batch;
  PlaneView view;
  Rect clip;
  float alpha;
  bool grey;
  std::array<HalfPlane, 2> cuts;
  int cutCount = 0;
};

}  // namespace engine::ui
