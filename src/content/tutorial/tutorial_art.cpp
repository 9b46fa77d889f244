/*
 * Paints the tutorial's glove, builder and window frame out of simple shapes. Each public function
 * gives PaintedSprite a canvas size and a painting function, whose coordinates start at the bottom
 * left with y upwards. Later shapes cover earlier ones, so the order of the calls is the order of
 * depth. Shapes joined with | before painting share one outline.
 */
#include "content/tutorial/tutorial_art.h"

#include "content/kit/painter.h"
#include "content/kit/palette.h"
#include "content/kit/sprites.h"

namespace content::tutorial_art {
namespace {

using engine::Color;
using engine::kWhite;
using engine::Vec2;

constexpr Vec2 kWindowSize{128, 128};
// The corners must fit in the borders, or stretching would distort them: an inset of 10 and a
// radius of 46 reach 56, within 60. That leaves a middle of 8 to stretch.
constexpr engine::Padding kWindowBorders{60, 60, 60, 60};

constexpr Color kSkin = Color::Hex(0xFFD2A8);
constexpr Color kHair = Color::Hex(0x9A4A22);
constexpr Color kDenim = Color::Hex(0x3F7FE0);
constexpr float kLine = 6;

Shape Window() {
  return Shape::Box(engine::Rect::MinMax(Vec2(kWindowInset), kWindowSize - kWindowInset), kWindowRadius);
}

void PaintGlove(Painter& p) {
  // The first capsule is the pointing finger. Its tip is at x = 76 of 200 and about y = 251 of
  // 264, which is kFingertip, so the two must change together.
  const Shape glove = Shape::Capsule({76, 232}, {76, 120}, 21) | Shape::Capsule({112, 154}, {112, 110}, 19) |
                      Shape::Capsule({142, 146}, {142, 105}, 18) |
                      Shape::Capsule({169, 132}, {165, 100}, 16) | Shape::Capsule({28, 128}, {72, 78}, 19) |
                      Shape::Box({56, 44, 125, 92}, 42);
  p.Outlined(glove, Ink::Vertical(50, Color::Hex(0xCFD8F0), 150, kWhite), kLine);
  // The joined shape has no lines between the folded fingers, so short creases are drawn where
  // neighbours meet.
  for (const Vec2& top : {Vec2(96, 164), Vec2(128, 157), Vec2(157, 143)}) {
    p.Fill(Shape::Capsule(top, top - Vec2(0, 28), 2.5f), palette::kNight);
  }
  p.Outlined(Shape::Box({68, 10, 102, 38}, 16), palette::kOrange, kLine);
}

void PaintBuilderBody(Painter& p) {
  p.Outlined(Shape::Capsule({300, 170}, {372, 130}, 30) | Shape::Capsule({372, 130}, {400, 215}, 26), kSkin,
             kLine);
  // Pasted after the raised arm and before the hand, whose circle overlaps the lower edge, so the
  // brick looks held.
  p.Paste(sprites::Brick(), {335, 222, 130, 130});
  p.Outlined(Shape::Circle({401, 228}, 30), kSkin, kLine);
  p.Outlined(Shape::Capsule({120, 170}, {62, 100}, 28) | Shape::Capsule({62, 100}, {120, 50}, 25), kSkin,
             kLine);
  const Shape torso = Shape::Box({115, 8, 190, 215}, 48);
  p.Outlined(torso | Shape::Capsule({116, 172}, {304, 172}, 42), palette::kRed, kLine);
  const Shape straps =
      Shape::Capsule({165, 140}, {158, 208}, 11) | Shape::Capsule({255, 140}, {262, 208}, 11);
  // Cutting the low box with the torso makes the trousers follow its sides; bib and straps then
  // join them under one outline.
  p.Outlined((torso & Shape::Box({0, 0, 420, 85})) | Shape::Box({150, 60, 120, 95}, 14) | straps, kDenim, 4);
  p.Fill(Shape::Box({185, 65, 50, 45}, 12), kDenim.Shaded(0.8f));
  for (const float x : {168.f, 252.f}) p.Outlined(Shape::Circle({x, 138}, 8), palette::kYellow, 3);
}

void PaintBuilderHead(Painter& p) {
  // Pigtails and the round of hair come before the face, which leaves only their edges in view.
  // The head is symmetrical about x = 210.
  for (const float side : {-1.f, 1.f}) {
    p.Outlined(Shape::Capsule({210 + side * 122, 305}, {210 + side * 132, 262}, 32), kHair, kLine);
  }
  p.Outlined(Shape::Circle({210, 345}, 122), kHair, kLine);
  const Shape face = Shape::Box({104, 212, 212, 205}, 98);
  p.Outlined(face, kSkin, kLine);
  // Two overlapping circles make a parted fringe. Cutting them with the face grown by one line
  // width lets the hair cover the face's outline as well.
  p.Fill(face.Grown(kLine) & (Shape::Circle({135, 440}, 85) | Shape::Circle({275, 455}, 95)), kHair);
  for (const float side : {-1.f, 1.f}) {
    const Vec2 eye{210 + side * 44, 316};
    p.Fill(Shape::Capsule(eye - Vec2(0, 6), eye + Vec2(0, 6), 14), palette::kNight);
    // Shifted the same way in both eyes, not mirrored, so the light seems to come from one side.
    p.Fill(Shape::Circle(eye + Vec2(4, 8), 5.5f), kWhite);
    p.Fill(Shape::Circle({210 + side * 70, 280}, 17), palette::kPink.WithAlpha(0.55f), 10);
  }
  const Shape mouth = Shape::Pie({210, 276}, 34, 180, 360);
  p.Outlined(mouth, Color::Hex(0x8A2335), 3);
  // Tongue and teeth are cut with the mouth, so neither can spill over the lip. The teeth show
  // from y = 266 to the mouth's flat top at 276.
  p.Fill(mouth & Shape::Circle({210, 236}, 22), palette::kPink);
  p.Fill(mouth & Shape::Box({170, 266, 80, 12}), kWhite);

  // The gradient is fixed to the canvas, so dome, ridge and brim shade as one piece. The brim
  // comes last to hide the dome's flat edge.
  const Ink helmet = Ink::Vertical(390, palette::kYellow.Shaded(0.92f), 510, Color::Hex(0xFFE98A));
  p.Outlined(Shape::Pie({210, 395}, 122, 0, 180), helmet, kLine);
  p.Outlined(Shape::Box({188, 410, 44, 116}, 18), helmet, 4);
  p.Outlined(Shape::Capsule({82, 396}, {338, 396}, 15), helmet, kLine);
}

}  // namespace

engine::Sprite Glove() { return PaintedSprite("TutorialGlove", {200, 264}, PaintGlove); }

engine::Sprite Builder() {
  return PaintedSprite("TutorialBuilder", {470, 540}, [](Painter& p) {
    PaintBuilderBody(p);
    // After the body, because the chin at y = 212 overlaps the top of the torso at 223.
    PaintBuilderHead(p);
  });
}

engine::Sprite WindowFrame() {
  const auto paint = [](Painter& p) {
    // Both rims grow from the same Window(), so they follow a change of inset or radius together;
    // the white one lies on top.
    p.Fill(Window().Grown(4).Rim(12), palette::kYellow, 10);
    p.Fill(Window().Grown(3).Rim(7), kWhite);
  };
  return PaintedSprite("TutorialWindowFrame", kWindowSize, paint, kWindowBorders);
}

}  // namespace content::tutorial_art
