/*
 * Turns shapes and inks into a bitmap by blending layer upon layer into a grid of premultiplied
 * colours. Fill asks the shape for a distance and the ink for a colour at a pixel's centre, and
 * Blend lays the result over what is already there, so the order of calls decides what covers
 * what. PaintedSprite wraps this in a function that starts a new sheet at the resolution it is
 * given.
 */
#include "content/kit/painter.h"

#include <algorithm>

namespace content {

using engine::Color;
using engine::Vec2;
using engine::Vec2i;
using engine::Vec4;

Ink::Ink(Color color) : colorAt([color](Vec2) { return color; }) {}

// `bottom` and `top` must differ, as their difference is the divisor. From 76 to 124, a point at y
// = 100 gets an even mix.
Ink Ink::Vertical(float bottom, Color bottomColor, float top, Color topColor) {
  return Ink([=](Vec2 point) {
    return Mix(bottomColor, topColor, std::clamp((point.y - bottom) / (top - bottom), 0.f, 1.f));
  });
}

Ink Ink::Radial(Vec2 centre, Color centreColor, float radius, Color edgeColor) {
  return Ink([=](Vec2 point) {
    return Mix(centreColor, edgeColor, glm::smoothstep(0.f, radius, glm::distance(point, centre)));
  });
}

Painter::Painter(Vec2 size, Vec2i pixels)
    : pixels(pixels), pixelSize(size / Vec2(pixels)), colors(static_cast<std::size_t>(pixels.x * pixels.y)) {}

void Painter::Fill(const Shape& shape, const Ink& ink, float blur) {
  const float edge = std::max({blur, pixelSize.x, pixelSize.y});
  for (int y = 0; y < pixels.y; ++y) {
    for (int x = 0; x < pixels.x; ++x) {
      const Vec2 point = (Vec2(x, y) + 0.5f) * pixelSize;
      // The fade straddles the shape's edge: with `edge` = 1, coverage is 0 at distance 0.5, a
      // half at 0 and 1 at -0.5.
      const float outside = shape.Distance(point) - edge / 2;
      // The skip holds only while a shape never overstates its distance. Capping it at the sheet's
      // width keeps a huge distance within an int.
      if (outside >= 0) {
        // Nothing of the shape is nearer than that, so those pixels need no look.
        x += static_cast<int>(std::min<float>(outside / pixelSize.x, pixels.x));
        continue;
      }
      const float coverage = std::min(-outside / edge, 1.f);
      const Color color = ink.At(point);
      const float alpha = color.a * (blur > 0 ? glm::smoothstep(0.f, 1.f, coverage) : coverage);
      Blend(x, y, Vec4(color.r, color.g, color.b, 1) * alpha);
    }
  }
}

// The outline is laid under the whole shape, not just around it, so a translucent ink lets it show
// through.
void Painter::Outlined(const Shape& shape, const Ink& ink, float width, Color outline) {
  Fill(shape.Grown(width), outline);
  Fill(shape, ink);
}

void Painter::Paste(const engine::Sprite& sprite, engine::Rect area) {
  const Vec2i corner = glm::round(area.Min() / pixelSize);
  // At least one pixel each way, so that a tiny area still asks for a real picture.
  const engine::Bitmap picture = sprite.Paint(glm::max(glm::round(area.Size() / pixelSize), 1.f));
  const Vec2i end = glm::min(corner + picture.size, pixels);
  for (int y = std::max(corner.y, 0); y < end.y; ++y) {
    // An area may overhang the sheet: with corner.x = -3, painting starts at x = 0 with the
    // picture's column 3.
    for (int x = std::max(corner.x, 0); x < end.x; ++x) {
      Blend(x, y, Vec4(picture.At(x - corner.x, y - corner.y)) / 255.f);
    }
  }
}

engine::Bitmap Painter::ToBitmap() const {
  engine::Bitmap bitmap(pixels);
  std::ranges::transform(colors, bitmap.pixels.begin(), [](Vec4 color) {
    // Adding a half rounds to the nearest level, and clamping first keeps the top at 255.5, which
    // is cut to 255. The colours stay premultiplied, as Paste expects of a picture.
    return engine::Pixel(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f);
  });
  return bitmap;
}

void Painter::Blend(int x, int y, Vec4 premultiplied) {
  Vec4& below = colors[static_cast<std::size_t>(y * pixels.x + x)];
  below = premultiplied + below * (1 - premultiplied.a);
}

engine::Sprite PaintedSprite(std::string name, Vec2 size, std::function<void(Painter&)> paint,
                             engine::Padding borders) {
  const auto painter = [size, paint = std::move(paint)](Vec2i pixels) {
    Painter sheet(size, pixels);
    paint(sheet);
    return sheet.ToBitmap();
  };
  return {std::move(name), size, painter, borders};
}

}  // namespace content
