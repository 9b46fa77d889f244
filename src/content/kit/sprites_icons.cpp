/*
 * Paints the coloured icons, each on a canvas 128 square where y runs upward. A sprite function
 * hands `PaintedSprite` a name and a lambda, and the lambda fills shapes from back to front, so
 * the order of the calls is part of the picture. Several icons get their depth in the same way: a
 * darker shape goes down first, then a lighter one that is shifted or cut back, and a strip of the
 * darker one stays visible.
 */
#include "content/kit/painter.h"
#include "content/kit/sprites.h"

namespace content::sprites {
namespace {

using engine::Color;
using engine::kOutlineColor;
using engine::kWhite;
using engine::Sprite;
using engine::Vec2;

constexpr Vec2 kSize{128};
constexpr Vec2 kCentre = kSize / 2.f;
constexpr float kEdge = 5;

// The gradient is tied to canvas heights 24 and 104, not to the shape, so a small shape shows only
// part of it: one from y 44 to y 92 starts a quarter of the way up and ends at 85%.
Ink Shaded(std::uint32_t bottom, std::uint32_t top) {
  return Ink::Vertical(24, Color::Hex(bottom), 104, Color::Hex(top));
}

Shape Sparkle(Vec2 centre, float radius) { return Shape::Star(centre, radius, radius * 0.28f, 4); }

void PaintBill(Painter& painter, Vec2 offset, float angle, float brightness) {
  // Turns first and moves second, so `offset` is in canvas directions whatever the angle. The
  // paper is centred on the canvas, so the turn alone does not shift it.
  const auto placed = [&](const Shape& shape) { return shape.Turned(angle, kCentre).Moved(offset); };
  const auto green = [&](std::uint32_t rgb) { return Color::Hex(rgb).Shaded(brightness); };
  const Shape paper = Shape::Box({12, 35, 104, 58}, 7);
  painter.Outlined(placed(paper), green(0x9BEE6B), kEdge);
  painter.Fill(placed(paper.Grown(-7)), green(0x3DBB45));
  painter.Fill(placed(Shape::Circle({31, 64}, 5) | Shape::Circle({97, 64}, 5) | Shape::Circle(kCentre, 19)),
               green(0xD4FBA8));

  const Shape upper = Shape::Ring({64, 69}, 7.5f, 5) - Shape::Pie({64, 69}, 12, -90, 20);
  const Shape stem = Shape::Capsule({64, 75}, {64, 78.5f}, 2);
  // Only the upper half of the sign is built; a half turn about the canvas centre gives the lower
  // one, taking the ring's centre from y 69 to y 59.
  const Shape half = upper | stem;
  painter.Fill(placed(half | half.Turned(180, kCentre)), green(0x23913A));
}

}  // namespace

Sprite Money() {
  return PaintedSprite("Money", kSize, [](Painter& painter) {
    PaintBill(painter, {0, -14}, 6, 0.78f);
    PaintBill(painter, {0, 8}, 16, 1);
  });
}

Sprite Gold() {
  return PaintedSprite("Gold", kSize, [](Painter& painter) {
    const Vec2 centre(64, 68);
    const Shape star = Shape::Star(centre, 24, 11).Grown(4);
    // A disc swept from y 68 down to y 60. The face covers all but a crescent at the bottom, which
    // reads as the coin's thickness.
    painter.Outlined(Shape::Capsule({64, 60}, centre, 53), Color::Hex(0xD9820F), kEdge);
    painter.Fill(Shape::Circle(centre, 53), Shaded(0xFFC526, 0xFFEE70));
    painter.Fill(Shape::Circle(centre, 40), Color::Hex(0xDD8B12));
    painter.Fill(Shape::Circle(centre, 40) & Shape::Circle({64, 63}, 40), Color::Hex(0xF8AE1C));
    painter.Fill(star.Moved({0, -4}), Color::Hex(0xDD8B12));
    painter.Fill(star, Shaded(0xFFD83D, 0xFFF7A8));
    painter.Fill(Shape::Ring(centre, 49.5f, 6) & Shape::Pie(centre, 60, 110, 155), kWhite);
  });
}

Sprite Gem() {
  return PaintedSprite("Gem", kSize, [](Painter& painter) {
    const Vec2 tip(64, 13), left(9, 76), right(119, 76), topLeft(34, 110), topRight(94, 110);
    const Vec2 waistLeft(42, 76), waistRight(86, 76), top(64, 110);
    const auto facet = [&](std::vector<Vec2> corners, std::uint32_t rgb) {
      // The extra 0.4 makes neighbouring facets overlap, so that the dark silhouette beneath does
      // not show through the seams.
      painter.Fill(Shape::Polygon(std::move(corners)).Grown(0.4f), Color::Hex(rgb));
    };
    painter.Fill(Shape::Polygon({tip, right, topRight, topLeft, left}).Grown(kEdge + 1), kOutlineColor);
    facet({tip, left, waistLeft}, 0xA64BF0);
    facet({tip, waistRight, right}, 0x7527C9);
    facet({tip, waistLeft, waistRight}, 0xC069FF);
    facet({left, topLeft, waistLeft}, 0xD79BFF);
    facet({right, topRight, waistRight}, 0xA64BF0);
    facet({topLeft, top, waistLeft}, 0xF3DCFF);
    facet({topRight, top, waistRight}, 0xC77CFF);
    facet({top, waistLeft, waistRight}, 0xE2B4FF);
    painter.Fill(Sparkle({38, 92}, 17), kWhite);
  });
}

Sprite Ticket() {
  return PaintedSprite("Ticket", kSize, [](Painter& painter) {
    const auto tilted = [](const Shape& shape) { return shape.Turned(20, kCentre); };
    // The margin widens the box but narrows the bites, so the outline follows the notches too: at
    // 5 the box grows by 5 and the bites shrink from radius 12 to 7.
    const auto stub = [&](float margin) {
      return tilted(Shape::Box({14, 32, 100, 64}, 8).Grown(margin) - Shape::Circle({12, 64}, 12 - margin) -
                    Shape::Circle({116, 64}, 12 - margin));
    };
    const Shape play = tilted(Shape::Polygon({{57, 53}, {76, 64}, {57, 75}}).Grown(4));
    painter.Fill(stub(kEdge), kOutlineColor);
    painter.Fill(stub(0), Color::Hex(0xD63A55));
    painter.Fill(stub(0) & stub(0).Moved({0, 5}), Shaded(0xFF5570, 0xFF8A8F));
    painter.Fill(tilted(Shape::Box({33, 42, 62, 45}, 8).Rim(4)), Color::Hex(0xFFE1CF));
    painter.Fill(play.Moved({0, -3}), Color::Hex(0xD63A55));
    painter.Fill(play, kWhite);
  });
}

Sprite Brick() {
  return PaintedSprite("Brick", kSize, [](Painter& painter) {
    // Three edges that leave one shared corner; each face is the parallelogram of two of them.
    // `height` points down, so the corner belongs to the top face and the sides hang below it.
    const Vec2 corner(48, 58), length(69, 24), width(-37, 22), height(0, -38);
    const auto face = [&](Vec2 a, Vec2 b) {
      return Shape::Polygon({corner, corner + a, corner + a + b, corner + b});
    };
    const Shape top = face(length, width);
    const Shape front = face(length, height);
    const Shape end = face(width, height);
    // Grown by 7 where the faces grow by 2, which leaves an outline of `kEdge`.
    painter.Fill((top | front | end).Grown(kEdge + 2), kOutlineColor);
    painter.Fill(end.Grown(2), Color::Hex(0xB43E24));
    painter.Fill(front.Grown(2), Shaded(0xDB5530, 0xF06E3C));
    painter.Fill(top.Grown(2), Color::Hex(0xFF9A62));
    for (const float along : {0.22f, 0.5f, 0.78f}) {
      const Vec2 centre = corner + length * along + width / 2.f;
      painter.Fill(Shape::Capsule(centre - width * 0.16f, centre + width * 0.16f, 4.5f),
                   Color::Hex(0xA8381F));
    }
    painter.Fill(Shape::Capsule(corner + length * 0.05f, corner + length * 0.6f, 1.8f), Color::Hex(0xFFD2B0));
  });
}

Sprite Advertisement() {
  return PaintedSprite("Advertisement", kSize, [](Painter& painter) {
    const Shape screen = Shape::Box({10, 20, 108, 88}, 24);
    painter.Outlined(screen, Color::Hex(0xB5CBE8), kEdge);
    painter.Fill(screen & screen.Moved({0, 8}), kWhite);
    painter.Fill(Shape::Polygon({{53, 50}, {83, 68}, {53, 86}}).Grown(6), Shaded(0x1673E0, 0x3DB0FF));
  });
}

Sprite Lock() {
  return PaintedSprite("Lock", kSize, [](Painter& painter) {
    const Shape body = Shape::Box({20, 8, 88, 68}, 17);
    // The body, painted next, hides the shackle below y 76, so the gradient starts there and not
    // at the 24 of `Shaded`.
    painter.Outlined(Shape::Capsule({64, 60}, {64, 88}, 32).Rim(14),
                     Ink::Vertical(76, Color::Hex(0x93A3BD), 112, Color::Hex(0xEEF4FC)), kEdge);
    painter.Outlined(body, Color::Hex(0xD9820F), kEdge);
    painter.Fill(body & body.Moved({0, 9}), Shaded(0xFFBB22, 0xFFF27A));
    painter.Fill(Shape::Circle({64, 52}, 10) | Shape::Capsule({64, 50}, {64, 32}, 5), Color::Hex(0x6B3B22));
    painter.Fill(Shape::Capsule({32, 52}, {32, 63}, 3.5f), kWhite.WithAlpha(0.8f));
  });
}

}  // namespace content::sprites
