/*
 * Draws the interface's sprites in code, as layers of shapes filled from back to front. Most are
 * white or grey, with shading that comes from overlapping a shape with a shifted copy of itself.
 * Keys share PaintKey and PaintKeyGloss, signs share Symbol, and Glossy attaches a second picture
 * for the light. Borders are listed as left, right, top and bottom, and sizes are in canvas units
 * with y pointing up.
 */
#include "content/kit/sprites.h"

#include "content/kit/painter.h"

namespace content::sprites {
namespace {

using engine::Color;
using engine::kOutlineColor;
using engine::kWhite;
using engine::Padding;
using engine::Rect;
using engine::Sprite;
using engine::Vec2;

constexpr float kRadius = 32;
constexpr Vec2 kBoxSize{80};
constexpr Vec2 kPillSize{136};
constexpr Vec2 kDiscSize{128};
constexpr Vec2 kDiscCentre = kDiscSize / 2.f;

/// A little cool, so that tinted shadows stay colourful.
constexpr Color Grey(float level) { return {level, level, level + (1 - level) * 0.1f}; }

constexpr Padding AllSides(float width) { return {width, width, width, width}; }

Shape WholeBox(Vec2 size, float radius) { return Shape::Box(Rect::MinMax({}, size), radius); }

constexpr float kKeyEdge = 5;

// Overlapping the inset body with a copy moved up leaves a strip of kButtonLip uncovered along the
// bottom, where PaintKey's middle grey shows as the lip.
Shape KeyFace(const Shape& body) {
  return body.Grown(-kKeyEdge) & body.Grown(-kKeyEdge).Moved({0, kButtonLip});
}

/// A raised key: a dark edge, a lip and a face.
void PaintKey(Painter& painter, const Shape& body) {
  painter.Fill(body, Grey(0.3f));
  painter.Fill(body.Grown(-kKeyEdge), Grey(0.68f));
  painter.Fill(KeyFace(body), kWhite);
}

/// The light on a key: a bright line along its top, and a sheen that ends at the height `horizon`.
void PaintKeyGloss(Painter& painter, const Shape& body, float horizon) {
  const Shape face = KeyFace(body);
  // The sheen grows from nothing at `horizon` to 0.3 at 40 units above it, and stays so further
  // up.
  painter.Fill(face, Ink::Vertical(horizon, kWhite.WithAlpha(0), horizon + 40, kWhite.WithAlpha(0.3f)));
  // What a copy moved down by 5 doesn't cover is a line along the top edge, 5 units high at most.
  painter.Fill(face - face.Moved({0, -5}), kWhite.WithAlpha(0.5f));
}

// The gloss takes the sprite's size and borders so that the two line up, and a name of its own
// because names must be unique.
Sprite Glossy(const Sprite& sprite, std::function<void(Painter&)> paintGloss) {
  return sprite.WithGloss(
      PaintedSprite(sprite.Name() + " gloss", sprite.Size(), std::move(paintGloss), sprite.Borders()));
}

/// A white sign with the outline and lip of text.
Sprite Symbol(std::string name, Shape (*makeShape)()) {
  // `makeShape` is a plain function pointer, so the lambdas passed in can't capture anything; the
  // shape is built anew whenever the sign is painted.
  return PaintedSprite(std::move(name), kDiscSize, [makeShape](Painter& painter) {
    const Shape shape = makeShape().Moved({0, 2});
    // The same outline, 5 units lower, shows below the sign as its lip. With the shift up by 2, a
    // sign needs 11 free units below it and 10 above.
    painter.Fill(shape.Grown(8).Moved({0, -5}), kOutlineColor);
    painter.Outlined(shape, Ink::Vertical(20, Grey(0.88f), 76, kWhite), 8);
  });
}

// `reach` leaves out the round ends: Plus, with 37, extends 37 + 13 = 50 units from the centre.
Shape Bars(float reach) {
  return Shape::Capsule(kDiscCentre - Vec2(reach, 0), kDiscCentre + Vec2(reach, 0), 13) |
         Shape::Capsule(kDiscCentre - Vec2(0, reach), kDiscCentre + Vec2(0, reach), 13);
}

// Shared by the balloon and its tail, so that their outlines are equally wide.
constexpr float kBalloonEdge = 6;

}  // namespace

Sprite Button() {
  static constexpr Vec2 kSize{96, 112};
  const auto paint = [](Painter& painter) { PaintKey(painter, WholeBox(kSize, 36)); };
  return Glossy(PaintedSprite("Button", kSize, paint, {40, 40, 44, 52}), [](Painter& painter) {
    PaintKeyGloss(painter, WholeBox(kSize, 36), 54);
    painter.Fill(Shape::Capsule({21, 85}, {29, 92}, 5), kWhite.WithAlpha(0.8f));
  });
}

Sprite RoundedBox() {
  const auto paint = [](Painter& painter) { painter.Fill(WholeBox(kBoxSize, kRadius), kWhite); };
  return PaintedSprite("RoundedBox", kBoxSize, paint, AllSides(kRadius));
}

Sprite Frame() {
  // Rim grows inwards, so the frame has the same outer edge as RoundedBox and can use the same
  // borders.
  const auto paint = [](Painter& painter) { painter.Fill(WholeBox(kBoxSize, kRadius).Rim(8), kWhite); };
  return PaintedSprite("Frame", kBoxSize, paint, AllSides(kRadius));
}

Sprite Tile() { return ColoredTile(kWhite); }

Sprite ColoredTile(Color color) {
  // The lower border is 40: the face's corner is inset by 4, has a radius of 28 and is raised by
  // 8. Changing the lip means changing the border with it.
  static constexpr Vec2 kSize{80, 88};
  const auto paint = [color](Painter& painter) {
    const Shape body = WholeBox(kSize, kRadius);
    const Shape inner = body.Grown(-4);
    painter.Fill(body, color * Grey(0.66f));
    painter.Fill(inner, color * Grey(0.82f));
    painter.Fill(inner & inner.Moved({0, 8}), color);
  };
  // The colour is painted in, so it has to be part of the name to keep tiles of different colours
  // apart.
  return PaintedSprite("Tile/" + color.ToHex(), kSize, paint, {kRadius, kRadius, kRadius, kRadius + 8});
}

Sprite Well() {
  static constexpr Vec2 kSize{80, 88};
  const auto paint = [](Painter& painter) {
    const Shape body = WholeBox(kSize, kRadius);
    painter.Fill(body, Color{0.86f, 0.83f, 0.8f});
    // The white is moved down, not up as on a tile, which leaves a soft shadow along the top;
    // hence the extra 8 on the upper border.
    painter.Fill(body.Grown(-2) & body.Moved({0, -8}), kWhite, 3);
  };
  return PaintedSprite("Well", kSize, paint, {kRadius, kRadius, kRadius + 8, kRadius});
}

Sprite Ribbon() {
  static constexpr Vec2 kSize{272, 150};
  // Position and size: the band runs from x = 62 to 210, centred in 272, and up to the sheet's top
  // at 150.
  static constexpr Rect kBand{62, 28, 148, 122};
  const auto paint = [](Painter& painter) {
    for (const bool right : {false, true}) {
      // Mirrors x for the right side. This reverses the order of the corners, which Polygon
      // doesn't mind.
      const auto at = [right](float x, float y) { return Vec2(right ? kSize.x - x : x, y); };
      const Shape tail = Shape::Polygon({at(10, 9), at(104, 9), at(104, 104), at(10, 104), at(38, 56)});
      painter.Outlined(tail.Grown(3), Ink::Vertical(0, Grey(0.68f), 100, Grey(0.8f)), 5, Grey(0.3f));
      // The dark fold behind the band, which is painted last and hides the part above y = 28.
      painter.Fill(Shape::Polygon({at(70, 36), at(108, 4), at(108, 36)}), Grey(0.42f));
    }
    PaintKey(painter, Shape::Box(kBand, 22));
  };
  // The middle, from x = 120 to 152, holds nothing but straight band: the tails and folds end
  // before it, and so do the band's round corners.
  return Glossy(PaintedSprite("Ribbon", kSize, paint, {120, 120, 0, 0}),
                [](Painter& painter) { PaintKeyGloss(painter, Shape::Box(kBand, 22), 96); });
}

Sprite Pill() {
  const auto paint = [](Painter& painter) { painter.Fill(WholeBox(kPillSize, 64), kWhite); };
  return PaintedSprite("Pill", kPillSize, paint, AllSides(64));
}

Sprite BarTrough() {
  const auto paint = [](Painter& painter) {
    const Shape body = WholeBox(kPillSize, 64);
    painter.Fill(body, Grey(0.55f));
    // Darker towards the top, as if the trough's upper edge cast a shadow into it.
    painter.Fill(body.Grown(-9), Ink::Vertical(76, kWhite, 124, Grey(0.75f)));
  };
  return PaintedSprite("BarTrough", kPillSize, paint, AllSides(64));
}

Sprite BarFill() {
  const auto paint = [](Painter& painter) {
    const Shape body = WholeBox(kPillSize, 64);
    painter.Fill(body, Grey(0.78f));
    // The lowest 24 units keep the grey below, which shades the bar's underside.
    painter.Fill(body & body.Moved({0, 24}), kWhite);
  };
  return Glossy(PaintedSprite("BarFill", kPillSize, paint, AllSides(64)), [](Painter& painter) {
    painter.Fill(Shape::Box({34, 86, 68, 32}, 16), kWhite.WithAlpha(0.45f));
  });
}

Sprite Shadow() {
  static constexpr Vec2 kSize{176};
  // The blur reaches 24 units to either side of the edge, so shrinking the box by 24 makes the
  // fade end exactly at the sheet's border. It is half strong 24 units in and full at 48.
  const auto paint = [](Painter& painter) { painter.Fill(WholeBox(kSize, 80).Grown(-24), kWhite, 48); };
  return PaintedSprite("Shadow", kSize, paint, AllSides(80));
}

Sprite RoundButton() {
  const auto paint = [](Painter& painter) { PaintKey(painter, Shape::Circle(kDiscCentre, 63)); };
  return Glossy(PaintedSprite("RoundButton", kDiscSize, paint), [](Painter& painter) {
    PaintKeyGloss(painter, Shape::Circle(kDiscCentre, 63), 64);
    painter.Fill(Shape::Capsule({27, 96}, {35, 104}, 4.5f), kWhite.WithAlpha(0.8f));
  });
}

Sprite Circle() {
  return PaintedSprite("Circle", kDiscSize,
                       [](Painter& painter) { painter.Fill(Shape::Circle(kDiscCentre, 63.5f), kWhite); });
}

Sprite Ring() {
  return PaintedSprite("Ring", kDiscSize,
                       [](Painter& painter) { painter.Fill(Shape::Ring(kDiscCentre, 63.5f, 13), kWhite); });
}

Sprite Glow() {
  return PaintedSprite("Glow", kDiscSize, [](Painter& painter) {
    // Both ends of the gradient are white, so only the alpha falls off; black at the rim would
    // dirty the glow.
    painter.Fill(Shape::Circle(kDiscCentre, 64), Ink::Radial(kDiscCentre, kWhite, 64, kWhite.WithAlpha(0)));
  });
}

Sprite SunRays() {
  return PaintedSprite("SunRays", kDiscSize, [](Painter& painter) {
    constexpr float kPeriod = 30;
    const Ink fading = Ink::Radial(kDiscCentre, kWhite, 64, kWhite.WithAlpha(0));
    for (float angle = 0; angle < 360; angle += kPeriod) {
      // A ray takes up half its period: the first spans -7.5 to 7.5 degrees, then comes a gap of
      // 15. That makes twelve rays.
      painter.Fill(Shape::Pie(kDiscCentre, 64, angle - kPeriod / 4, angle + kPeriod / 4), fading);
    }
  });
}

Sprite CheckMark() {
  return Symbol("CheckMark", [] {
    // The strokes share the point (51, 35), so their round ends merge into a smooth elbow.
    return Shape::Capsule({25, 62}, {51, 35}, 13) | Shape::Capsule({51, 35}, {103, 94}, 13);
  });
}

Sprite Cross() {
  return Symbol("Cross", [] { return Bars(43).Turned(45, kDiscCentre); });
}

Sprite Plus() {
  return Symbol("Plus", [] { return Bars(37); });
}

Sprite Arrow() {
  return Symbol("Arrow", [] {
    return Shape::Polygon({{19, 52}, {66, 52}, {66, 26}, {109, 64}, {66, 102}, {66, 76}, {19, 76}}).Grown(7);
  });
}

Sprite Star() {
  // The centre is 4 units low because a five-pointed star reaches 48 up but only about 39 down:
  // from 21 to 108 it sits nearly in the middle. Growing it rounds the tips.
  return Symbol("Star", [] { return Shape::Star({64, 60}, 48, 23).Grown(7); });
}

Sprite BalloonTail() {
  return PaintedSprite("BalloonTail", {64, 48}, [](Painter& painter) {
    const Shape tail = Shape::Polygon({{32, 9}, {62, 54}, {2, 54}}).Grown(2);
    // The outline stops at y = 38 while the white goes on to the sheet's top. The tail can thus
    // overlap a balloon's lower edge and hide the line there.
    painter.Fill(tail.Grown(kBalloonEdge) & Shape::Box({0, 0, 64, 32 + kBalloonEdge}), kOutlineColor);
    painter.Fill(tail, kWhite);
  });
}

Sprite Card() {
  static constexpr Vec2 kSize{144, 160};
  const auto paint = [](Painter& painter) {
    const Shape body = WholeBox(kSize, 60);
    // The rim starts at 18 instead of 6 from below, which leaves 12 units of the brown layer
    // showing as a lip.
    const Shape rim = Shape::Box(Rect::MinMax({6, 18}, kSize - 6.f), 54);
    const Shape paper = rim.Grown(-16);
    painter.Fill(body, Color::Hex(0x6B3B22));
    painter.Fill(body.Grown(-6), Color::Hex(0xCF8A3F));
    painter.Fill(rim, Color::Hex(0xFFE3A1));
    // Leaves a bright line of 5 units along the rim's top; the paper's last layer leaves a shaded
    // one of 6 in the same way.
    painter.Fill(rim & rim.Moved({0, -5}), Color::Hex(0xF9C469));
    painter.Fill(paper.Grown(3), Color::Hex(0xDFA04E));
    painter.Fill(paper, Color::Hex(0xF2DFB8));
    painter.Fill(paper & paper.Moved({0, -6}), Color::Hex(0xFFF6E0));
  };
  return PaintedSprite("Card", kSize, paint, {64, 64, 72, 72});
}

Sprite Balloon() {
  static constexpr Vec2 kSize{96};
  const auto paint = [](Painter& painter) {
    // Shrinking first makes room for the outline, whose outer edge then lies on the sheet's
    // border.
    painter.Outlined(WholeBox(kSize, 40).Grown(-kBalloonEdge), kWhite, kBalloonEdge);
  };
  return PaintedSprite("Balloon", kSize, paint, AllSides(40));
}

}  // namespace content::sprites
