#include "engine/ui/brush.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/batch.h"

namespace engine::ui {
namespace {

constexpr float kLargestGlyph = 256;

/// A quad, and what is left of it after cuts and a clip rectangle.
class Polygon {
 public:
  Polygon(const Rect& area, const Rect& uv) {
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      corners[count++] = {area.PointAt(corner), uv.PointAt(corner)};
    }
  }

  std::span<Batch::Corner> Corners() { return {corners.data(), count}; }

  void KeepSide(Vec2 point, Vec2 normal) {
    const auto depth = [&](const Batch::Corner& corner) { return glm::dot(corner.position - point, normal); };
    if (std::ranges::all_of(Corners(), [&](const auto& corner) { return depth(corner) >= 0; })) return;

    const auto before = corners;
    const std::size_t countBefore = std::exchange(count, 0);
    for (std::size_t i = 0; i < countBefore && count + 2 <= corners.size(); ++i) {
      const Batch::Corner& from = before[i];
      const Batch::Corner& to = before[(i + 1) % countBefore];
      if (depth(from) >= 0) corners[count++] = from;
      if ((depth(from) >= 0) == (depth(to) >= 0)) continue;
      const float t = depth(from) / (depth(from) - depth(to));
      corners[count++] = {glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t)};
    }
  }

 private:
  std::array<Batch::Corner, 12> corners;
  std::size_t count = 0;
};

Rect Grown(const Rect& area, Vec2 amount) { return Rect::MinMax(area.Min() - amount, area.Max() + amount); }

/// Half a pixel of a patch that is shown at `size`. A quad that reaches this far into the transparent
/// surround has smooth edges when it is turned or lies between pixels.
Vec2 Fringe(const Atlas::Patch& patch, Vec2 size) { return size / patch.pixels.Size() / 2.f; }

/// The four edges of the slices between two ends.
std::array<Vec2, 4> SliceEdges(const Rect& area, const Sprite& sprite, const Atlas::Patch& patch,
                               Vec2 scale) {
  const Padding borders = sprite.Borders();
  const Rect outer = Grown(area, Fringe(patch, sprite.Size() * scale));
  return {outer.Min(), area.Min() + Vec2(borders.left, borders.bottom) * scale,
          area.Max() - Vec2(borders.right, borders.top) * scale, outer.Max()};
}

Rect Slice(const std::array<Vec2, 4>& edges, int column, int row) {
  return Rect::MinMax({edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y});
}

}  // namespace

Brush Brush::Cut(Vec2 point, Vec2 normal) const {
  Brush cut = *this;
  cut.cuts.at(cut.cutCount++) = {point, normal};
  return cut;
}

void Brush::Stretched(const Sprite& sprite, const Rect& area, Color color) const {
  if (!Shows(area, color)) return;
  if (!sprite) return Quad(area, std::nullopt, color);
  const Atlas::Patch& patch =
      batch->Atlas().SpritePatch(sprite, PixelsPerUnit() * area.Size() / sprite.Size(), grey);
  const Vec2 fringe = Fringe(patch, area.Size());
  // Along an axis on which it is much enlarged the fringe would be a visible blur, so its edge stays hard.
  const Vec2 smooth = glm::lessThan(fringe * PixelsPerUnit(), Vec2(1));
  Quad(Grown(area, fringe * smooth), Grown(patch.uv, Fringe(patch, patch.uv.Size()) * (2.f * smooth - 1.f)),
       color);
}

void Brush::Sliced(const Sprite& sprite, const Rect& area, Vec2 borderScale, Color color) const {
  if (!Shows(area, color)) return;
  const Atlas::Patch& patch = batch->Atlas().SpritePatch(sprite, PixelsPerUnit() * borderScale, grey);
  const auto edges = SliceEdges(area, sprite, patch, borderScale);
  const auto uvEdges = SliceEdges(patch.uv, sprite, patch, patch.uv.Size() / sprite.Size());
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row != 1 || column != 1 || !patch.middle) {
        Quad(Slice(edges, column, row), Slice(uvEdges, column, row), color);
      }
    }
  }
  if (patch.middle) Quad(Slice(edges, 1, 1), std::nullopt, *patch.middle * color);
}

void Brush::Letter(char32_t code, Vec2 pen, const TextStyle& style, Color color, Layer layer) const {
  const Vec2 density = PixelsPerUnit();
  float pixelSize = style.size * std::max(density.x, density.y);
  if (pixelSize < 1 || !Shows(Rect::MinMax(pen - style.size, pen + 2 * style.size), color)) return;

  // Text at rest is rasterised for its very size and sits on a pixel row. While it is turned or scaled,
  // a few sizes serve for all, lest an animation fill the atlas.
  const glm::mat2 atRest(batch->CanvasScale());
  if (glm::distance(view.axes[0], atRest[0]) + glm::distance(view.axes[1], atRest[1]) < 1e-4f) {
    pixelSize = std::round(pixelSize * 4) / 4;
    const float baseline = view.ToPixel(pen).y;
    pen.y += (std::round(baseline) - baseline) / density.y;
  } else {
    pixelSize = std::round(std::exp2(std::ceil(2 * std::log2(pixelSize)) / 2));
  }
  pixelSize = std::min(pixelSize, kLargestGlyph);

  const Atlas::Patch& patch =
      batch->Atlas().GlyphPatch({code, pixelSize, style.bold, style.italic, layer == Layer::Outline});
  const float unitsPerPixel = style.size / pixelSize;
  Quad(Rect::MinMax(pen + patch.pixels.Min() * unitsPerPixel, pen + patch.pixels.Max() * unitsPerPixel),
       patch.uv, color);
}

bool Brush::Shows(const Rect& area, Color color) const {
  const Rect seen = Intersection(view.Cover(area), clip);
  return ToByte(color.a * alpha) > 0 && seen.width > 0 && seen.height > 0;
}

void Brush::Quad(const Rect& area, const std::optional<Rect>& uv, Color color) const {
  if (!Shows(area, color)) return;
  Polygon polygon(area, uv.value_or(Rect()));
  for (int i = 0; i < cutCount; ++i) polygon.KeepSide(cuts[i].point, cuts[i].normal);
  for (Batch::Corner& corner : polygon.Corners()) corner.position = view.ToPixel(corner.position);
  for (const Vec2& axis : {Vec2(1, 0), Vec2(0, 1)}) {
    polygon.KeepSide(clip.Min(), axis);
    polygon.KeepSide(clip.Max(), -axis);
  }

  const float opacity = std::min(color.a, 1.f) * alpha;
  const Color shade = color.Shaded(opacity);
  const Pixel tint(ToByte(shade.r), ToByte(shade.g), ToByte(shade.b), ToByte(opacity));
  if (uv) {
    batch->AddTextured(polygon.Corners(), grey ? Greyed(tint) : tint);
  } else {
    batch->AddPlain(polygon.Corners(), grey ? Greyed(tint) : tint);
  }
}

}  // namespace engine::ui
