/*
 * Paints the faces, the inventory icon and the icon backings of the stat cards. Front and back
 * start from the same outline and inset it to leave a rim, so they match when a card turns over.
 * Later fills cover earlier ones, so the order of the calls is the order of the layers.
 */
#include "content/cards/card_art.h"

#include "content/kit/painter.h"
#include "content/kit/palette.h"

namespace content::card_art {
namespace {

using engine::Color;
using engine::kWhite;
using engine::Vec2;

constexpr Vec2 kCardSize{424, 560};
constexpr Color kBackColor = Color::Hex(0x5B6BD6);

Shape Body() { return Shape::Box({8, 8, 408, 544}, 44); }

void PaintFront(Painter& p) {
  p.Outlined(Body(), Ink::Vertical(0, palette::kOrange, 560, palette::kYellow), 7);
  p.Fill(Body().Grown(-15), Color::Hex(0xFFFCF2));
}

void PaintBack(Painter& p) {
  const Vec2 centre = kCardSize / 2.f;
  p.Outlined(Body(), kWhite, 7);
  p.Fill(Body().Grown(-15), Ink::Radial(centre, kBackColor.Shaded(1.15f), 330, kBackColor.Shaded(0.7f)));
  p.Fill(Body().Grown(-36).Rim(5), kWhite.WithAlpha(0.35f));
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
    p.Fill(Shape::Star(centre + corner * Vec2(122, 190), 28, 10, 4), kWhite.WithAlpha(0.5f));
  }
  p.Fill(Shape::Circle(centre, 125), kBackColor.Shaded(0.6f));
  p.Fill(Shape::Ring(centre, 130, 10), palette::kYellow);
  p.Paste(engine::Sprite::Icon("❔"), {centre.x - 85, centre.y - 85, 170, 170});
}

void PaintDeck(Painter& p) {
  const Shape card = Shape::Box({32, 16, 64, 92}, 10);
  // Both cards turn about this one point, which fans them out. The star takes the front card's
  // angle and grip, or it would slide off that card.
  const Vec2 grip{64, 0};
  p.Outlined(card.Turned(17, grip), kBackColor, 4);
  p.Outlined(card.Turned(-13, grip), kWhite, 4);
  p.Fill(Shape::Star({64, 62}, 24, 11).Grown(2).Turned(-13, grip), palette::kOrange);
}

void PaintBacking(Painter& p, Color color) {
  constexpr int kRays = 10;
  // Ten rays and ten equal gaps share the circle, 18 degrees each: the rays cover 0 to 18, 36 to
  // 54 and so on up to 324 to 342.
  constexpr float kRayAngle = 180.f / kRays;
  const Vec2 centre{176, 176};
  const Shape square = Shape::Box({4, 4, 344, 344}, 24);
  p.Outlined(square, Ink::Radial(centre, Mix(color, kWhite, 0.35f), 230, color), 4, color.Shaded(0.6f));
  Shape rays = Shape::Pie(centre, 260, 0, kRayAngle);
  for (int i = 1; i < kRays; ++i)
    rays = rays | Shape::Pie(centre, 260, 2 * i * kRayAngle, (2 * i + 1) * kRayAngle);
  // The rays' radius of 260 exceeds the 243 from the centre to a corner, so they fill the square
  // and have to be cut to it.
  p.Fill(rays & square, kWhite.WithAlpha(0.2f));
  p.Fill(Shape::Circle(centre, 90), kWhite.WithAlpha(0.55f), 110);
}

}  // namespace

engine::Sprite Front() { return PaintedSprite("StatCardFront", kCardSize, PaintFront); }
engine::Sprite Back() { return PaintedSprite("StatCardBack", kCardSize, PaintBack); }
engine::Sprite Deck() { return PaintedSprite("StatCardDeck", {128, 128}, PaintDeck); }

engine::Sprite Backing(Color color) {
  return PaintedSprite("StatCardBacking" + color.ToHex(), {352, 352},
                       [color](Painter& p) { PaintBacking(p, color); });
}

}  // namespace content::card_art
