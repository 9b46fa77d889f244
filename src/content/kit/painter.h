#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/kit/shape.h"
#include "engine/math/color.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace content {

/// A colour for every point: plain, or a gradient that keeps its end colours beyond its ends.
class Ink {
 public:
  Ink(engine::Color color);
  explicit Ink(std::function<engine::Color(engine::Vec2)> colorAt) : colorAt(std::move(colorAt)) {}

  static Ink Vertical(float bottom, engine::Color bottomColor, float top, engine::Color topColor);
  static Ink Radial(engine::Vec2 centre, engine::Color centreColor, float radius, engine::Color edgeColor);

  engine::Color At(engine::Vec2 point) const { return colorAt(point); }

 private:
  std::function<engine::Color(engine::Vec2)> colorAt;
};

/// Paints a sprite with smooth edges, back to front, in canvas units from its lower left corner.
class Painter {
 public:
  Painter(engine::Vec2 size, engine::Vec2i pixels);

  /// With `blur` the edge fades over that width, as a soft shadow's does.
  void Fill(const Shape& shape, const Ink& ink, float blur = 0);

  /// The shape with a line of that width around it, by default as dark as that around text.
  void Outlined(const Shape& shape, const Ink& ink, float width,
                engine::Color outline = engine::kOutlineColor);

  /// Lays another sprite, such as an icon, over an area.
  void Paste(const engine::Sprite& sprite, engine::Rect area);

  engine::Bitmap ToBitmap() const;

 private:
  void Blend(int x, int y, engine::Vec4 premultiplied);

  engine::Vec2i pixels;
  engine::Vec2 pixelSize;
  std::vector<engine::Vec4> colors;
};

/// A sprite that `paint` paints at whatever resolution it is needed. No other picture may have its name.
engine::Sprite PaintedSprite(std::string name, engine::Vec2 size, std::function<void(Painter&)> paint,
                             engine::Padding borders = {});

}  // namespace content
