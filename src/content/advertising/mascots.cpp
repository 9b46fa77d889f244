/*
 * Paints the three mascots out of simple shapes, with y pointing up. Each painter works from back
 * to front: a later part covers an earlier one, so the order of the calls decides what overlaps.
 * Parts joined into one shape before they are outlined share a single contour, while parts
 * outlined separately show a line where they meet.
 */
#include "content/advertising/mascots.h"

#include <cmath>

#include "content/kit/painter.h"
#include "content/kit/palette.h"

namespace content::mascots {
namespace {

using engine::Color;
using engine::kWhite;
using engine::Vec2;
using palette::kNight;

constexpr Vec2 kSize{600, 520};
constexpr float kLine = 9;

// Degrees run anticlockwise from the right, so 90 gives the point straight above the centre.
Vec2 OnCircle(Vec2 centre, float radius, float degrees) {
  return centre + radius * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
}

/// The lower arc of a ring: a smile, or a closed eye.
Shape Arc(Vec2 centre, float radius) {
  // The pie keeps what lies below the centre, stopping 20 degrees short of level at both ends. Its
  // radius is doubled so that it trims only the ends and never the ring's outer edge.
  return Shape::Ring(centre, radius, kLine) & Shape::Pie(centre, radius * 2, 200, 340);
}

void PaintEye(Painter& painter, Vec2 at) {
  painter.Outlined(Shape::Circle(at, 34), kWhite, kLine);
  // Pupil and glint are shifted the same way in every eye, so that a pair looks in one direction.
  painter.Fill(Shape::Circle(at + Vec2(7, -2), 17), kNight);
  painter.Fill(Shape::Circle(at + Vec2(12, 5), 6), kWhite);
}

void PaintSnail(Painter& painter) {
  constexpr auto kSkin = Color::Hex(0xC9E86B);
  constexpr Vec2 kShell{225, 235};
  // The foot, the neck and both eye stalks are one union, so no line crosses the body where they
  // join.
  painter.Outlined(Shape::Capsule({70, 62}, {430, 62}, 42) | Shape::Capsule({440, 92}, {470, 270}, 72) |
                       Shape::Capsule({445, 320}, {425, 440}, 12) |
                       Shape::Capsule({495, 320}, {525, 440}, 12),
                   kSkin, kLine);
  PaintEye(painter, {423, 452});
  PaintEye(painter, {528, 452});
  painter.Fill(Arc({482, 285}, 42), kNight);
  painter.Fill(Shape::Circle({425, 262}, 17), palette::kPink);

  // Each disc is smaller than the last and shifted further down and right, yet stays inside it:
  // the second is about 30 off centre, and 30 + 108 is less than 160. The uneven bands suggest a
  // coil.
  painter.Outlined(Shape::Circle(kShell, 160), palette::kOrange, kLine);
  painter.Outlined(Shape::Circle(kShell + Vec2(20, -22), 108), palette::kYellow, kLine);
  painter.Outlined(Shape::Circle(kShell + Vec2(32, -36), 54), palette::kRed, kLine);

  // Every part of the letter turns about the same point, the middle of its box at 110 + 160 / 2
  // and 385 + 100 / 2. Another pivot for any of them would pull the flap or the seal out of line.
  const auto tilted = [](const Shape& part) { return part.Turned(14, {190, 435}); };
  painter.Outlined(tilted(Shape::Box({110, 385, 160, 100}, 10)), kWhite, kLine);
  painter.Fill(tilted(Shape::Capsule({114, 481}, {190, 428}, 4) | Shape::Capsule({266, 481}, {190, 428}, 4)),
               kNight);
  painter.Fill(tilted(Shape::Circle({190, 428}, 17)), palette::kRed);
}

void PaintDoughnut(Painter& painter) {
  constexpr Vec2 kCentre{300, 285};
  constexpr auto kDough = Color::Hex(0xF2B866);
  constexpr Color kSprinkles[]{kWhite, palette::kYellow, palette::kTeal, palette::kGems};

  const Shape arms = Shape::Capsule({110, 260}, {48, 330}, 9) | Shape::Capsule({490, 260}, {552, 330}, 9);
  painter.Fill(arms | Shape::Capsule({245, 100}, {240, 40}, 9) | Shape::Capsule({355, 100}, {360, 40}, 9),
               kNight);
  painter.Outlined(Shape::Circle({44, 340}, 27) | Shape::Circle({556, 340}, 27), kWhite, kLine);
  painter.Outlined(Shape::Capsule({195, 32}, {245, 32}, 20) | Shape::Capsule({355, 32}, {405, 32}, 20),
                   palette::kRed, kLine);

  // Cut from the dough as it is, and from the icing 22 wider, so that a rim of dough shows around
  // the hole.
  const Shape hole = Shape::Circle(kCentre + Vec2(0, 5), 48);
  painter.Outlined(Shape::Circle(kCentre, 205) - hole, kDough, kLine);
  // The function is negative inside the shape. The edge waves between 167 and 185 from the centre
  // and so stays within the dough's 205. The count of nine waves must remain a whole number, or
  // the edge would jump where atan2 wraps round.
  const Shape icing([kCentre](Vec2 point) {
    const Vec2 offset = point - kCentre;
    return glm::length(offset) - 176 - 9 * std::sin(9 * std::atan2(offset.y, offset.x));
  });
  painter.Fill(icing - hole.Grown(22), palette::kPink);
  float degrees = 0;
  for (const Color color : kSprinkles) {
    // The two sides are 180 degrees apart, so each colour lands once on the right and once on the
    // left, clear of the eyes and the mouth. Multiplying by 7 turns each pair by another 147
    // degrees, which makes them look scattered.
    for (const float side : {-32.f, 148.f}) {
      const Vec2 at = OnCircle(kCentre, 138, side + degrees);
      painter.Fill(Shape::Capsule(at, OnCircle(at, 20, side + degrees * 7), 7), color);
    }
    degrees += 21;
  }
  PaintEye(painter, {245, 405});
  PaintEye(painter, {355, 405});
  painter.Fill(Arc({300, 240}, 78), kNight);
}

void PaintSheep(Painter& painter) {
  constexpr Vec2 kBody{265, 240};
  constexpr Vec2 kHead{440, 280};
  constexpr auto kFace = Color::Hex(0xF7C9A8);
  painter.Fill(Shape::Capsule({185, 110}, {180, 32}, 20) | Shape::Capsule({335, 110}, {340, 32}, 20), kNight);

  Shape wool = Shape::Circle(kBody, 150);
  for (float degrees = 0; degrees < 360; degrees += 40) {
    // Nine puffs, from 0 to 320 degrees. They are laid out around the origin first, so that the
    // factor of 1.4 widens only the offset, to 161 across against 115 up, and does not move the
    // body.
    wool = wool | Shape::Circle(kBody + OnCircle({}, 115, degrees) * Vec2(1.4f, 1), 62);
  }
  painter.Outlined(wool, Ink::Vertical(80, Color::Hex(0xD9D6F5), 260, kWhite), kLine);

  painter.Outlined(Shape::Capsule({330, 290}, {375, 315}, 22) | Shape::Capsule({505, 315}, {555, 290}, 22),
                   kFace, kLine);
  painter.Outlined(Shape::Capsule(kHead, kHead - Vec2(0, 35), 86), kFace, kLine);
  painter.Fill(Arc({403, 280}, 25) | Arc({477, 280}, 25) | Arc({440, 222}, 24), kNight);
  painter.Fill(Shape::Circle({385, 228}, 15) | Shape::Circle({495, 228}, 15), palette::kPink);

  const Shape cap = Shape::Polygon({{375, 345}, {505, 345}, {470, 450}, {430, 440}}).Grown(10) |
                    Shape::Capsule({468, 442}, {545, 415}, 18);
  painter.Outlined(cap, palette::kTeal, kLine);
  // The intersection with the cap cuts the stripes off at its edge.
  painter.Fill(cap & (Shape::Capsule({370, 385}, {520, 372}, 9) | Shape::Capsule({400, 440}, {500, 400}, 9)),
               kWhite);
  // Painted last, so that the band hides the cap's lower edge and the bobble its tip.
  painter.Outlined(Shape::Capsule({372, 338}, {508, 338}, 16) | Shape::Circle({560, 395}, 24),
                   palette::kYellow, kLine);
}

}  // namespace

engine::Sprite Snail() { return PaintedSprite("SnailMascot", kSize, PaintSnail); }

engine::Sprite Doughnut() { return PaintedSprite("DoughnutMascot", kSize, PaintDoughnut); }

engine::Sprite Sheep() { return PaintedSprite("SheepMascot", kSize, PaintSheep); }

}  // namespace content::mascots
