/*
 * Builds the music studio: one function for the shell and one for each piece of furniture, which
 * MusicStudio lists by pointer with a place and a turn. The functions take no arguments and share
 * only constants, so each builds its model from literals around its own origin, facing -z. Pieces
 * that touch another piece or the walls rely on matching numbers in their function and in the
 * list, so the two change together.
 */
#include "content/rooms/joinery.h"

namespace content::rooms {
namespace {

Model Shell() {
  constexpr Color kPaint = Color::Hex(0x8668D8);
  // Ten tiles of 0.8 fill the wall's width of 8: the first is centred at -3.6 and the last at 3.6.
  // A new tile size needs a new count and start.
  const Model foam = Pyramid({0.8f, 0.16f, 0.8f}, kPaint.Shaded(0.85f)).Turned(-90, 0, 0).At(0, 0, -0.07f);
  return Planks(Color::Hex(0xCB8B5A)) + Walls(kPaint, kCoal.Shaded(1.5f)) +
         OnBothWalls(foam.Repeated(10, {0.8f, 0, 0}).Repeated(2, {0, 0.8f, 0}).At(-3.6f, 0, 0), 0.7f) +
         OnBothWalls(Box({2 * kHalfWidth, 0.1f, 0.14f}, kMint), 1.98f);
}

Model Stage() { return Post(1.9f, 0.3f, kCoal, 20) + RoundRug(1.8f, kMint, kLemon).At(0, 0.28f, 0); }

Model Drums() {
  // The steel rim is wider than the shell, while the skin is narrower but 0.02 thicker. The skin's
  // top thus ends 0.01 above the rim's; otherwise the rim would cover it.
  const auto drum = [](float radius, float height) {
    return Cylinder(radius, height, kCherry, 12) +
           Cylinder(radius + 0.04f, 0.08f, kSteel, 12).At(0, height / 2, 0) +
           Cylinder(radius - 0.05f, 0.1f, kSnow, 12).At(0, height / 2, 0);
  };
  const Model cymbal =
      Post(0.04f, 2, kSteel, 5) + Spike(0.5f, 0.12f, kBrass).Turned(-15, 0, 10).At(0, 1.95f, 0);
  return drum(0.68f, 0.7f).Turned(-90, 0, 0).At(0, 0.7f, -0.3f) +
         FivePointStar(0.4f, kAmber).At(0, 0.7f, -0.72f) +
         (drum(0.32f, 0.36f).Turned(0, 0, 10).At(0.38f, 1.55f, -0.1f) +
          drum(0.4f, 0.45f).At(1.1f, 0.8f, -0.1f) + Post(0.05f, 0.7f, kSteel, 5).At(1.1f, 0, -0.1f) +
          cymbal.At(1.1f, 0, 0.6f))
             .Paired();
}

Model Microphone() {
  return Rod({0.42f, 0.03f, 0}, {0, 0.3f, 0}, 0.05f, kCoal, 5).Around(3) + Post(0.05f, 1.7f, kCoal, 6) +
         (Capsule(0.18f, 0.55f, kSteel, 8) + Cylinder(0.2f, 0.08f, kCherry, 8))
             .Turned(0, 0, 25)
             .At(-0.08f, 1.85f, 0);
}

Model Guitar() {
  const Model guitar = Disc(0.5f, kAmber, 0.22f).At(0, 0.5f, 0) + Disc(0.37f, kAmber, 0.22f).At(0, 1.08f, 0) +
                       Disc(0.16f, kCoal).At(0, 0.92f, -0.1f) +
                       Plate(0.36f, 0.1f, kWalnut).At(0, 0.42f, -0.12f) +
                       Slab({0.16f, 1.15f, 0.12f}, kWalnut).At(0, 1.1f, -0.09f) +
                       Block({0.28f, 0.38f, 0.14f}, kCream, 0.04f).At(0, 2.2f, -0.09f) +
                       Plate(0.05f, 1.8f, kCream).At(0, 1.35f, -0.14f);
  return guitar.Turned(12, 0, 0).At(0, 0.15f, -0.15f) +
         Rod({0.4f, 0.03f, 0}, {0, 0.5f, 0}, 0.05f, kCoal, 5).Around(3).At(0, 0, 0.2f);
}

Model Piano() {
  Model keys = Slab({2.4f, 0.1f, 0.55f}, kSnow);
  // The missing 2 and 6 group the black keys in two, three and two. Key 3, for example, lands at
  // 0.25 * 3 - 1 = -0.25.
  for (const int key : {0, 1, 3, 4, 5, 7, 8}) {
    keys += Slab({0.13f, 0.16f, 0.3f}, kCoal).At(0.25f * static_cast<float>(key) - 1, 0, 0.1f);
  }
  const Model score =
      Plate(0.9f, 0.55f, kSnow) + Plate(0.7f, 0.04f, kCoal).Repeated(3, {0, 0.14f, 0}).At(0, -0.14f, -0.01f);
  return Block({2.7f, 2.2f, 0.7f}, kCobalt) +
         Block({2.85f, 0.14f, 0.85f}, kCobalt.Shaded(1.15f)).At(0, 2.18f, 0) +
         Table({2.7f, 1.2f, 0.9f}, kCobalt, kCobalt).At(0, 0, -0.6f) + keys.At(0, 1.18f, -0.7f) +
         score.At(0, 1.75f, -0.38f) + Stool(0.75f, kCherry, kCoal).At(0, 0, -1.6f);
}

Model Speakers() {
  const auto cone = [](float radius) {
    return Disc(radius, kBrass) + Disc(radius * 0.78f, kSlate, 0.1f) + Disc(radius * 0.3f, kCoal, 0.16f);
  };
  const Model cabinet = Block({1.2f, 1.4f, 1}, kCoal) + cone(0.46f).At(0, 0.7f, -0.5f);
  return cabinet + cabinet.Scaled(0.8f).At(0, 1.4f, 0.05f);
}

Model GoldRecords() {
  const Model award = Framed({1, 1.2f}, kCream, kCoal) + Disc(0.32f, kBrass).At(0, 0.06f, -0.08f) +
                      Disc(0.1f, kCherry).At(0, 0.06f, -0.1f);
  return award.Repeated(3, {1.25f, 0, 0}).At(-1.25f, 0, 0);
}

Model NeonNotes() {
  const Model quaver = Disc(0.24f, kRose, 0.12f) + Box({0.12f, 1, 0.12f}, kRose).At(0.18f, 0.5f, 0);
  // The stems end at (-0.32, 0.5) and (0.38, 0.65). The beam is centred between them at x = 0.03
  // and turned by 12 degrees, the slope of 0.15 over 0.7.
  return quaver.Repeated(2, {0.7f, 0.15f, 0}).At(-0.5f, -0.5f, 0) +
         Box({0.84f, 0.24f, 0.12f}, kRose).Turned(0, 0, 12).At(0.03f, 0.55f, 0) +
         FivePointStar(0.34f, kLemon).At(1.1f, 0.2f, 0) + FivePointStar(0.26f, kMint).At(-1.1f, 0.1f, 0);
}

Model Jukebox() {
  const auto arch = [](float radius, float depth, Color color) {
    return Slab({2 * radius, 1.6f, depth}, color) + Disc(radius, color, depth).At(0, 1.6f, 0);
  };
  // Each inner arch is narrower but deeper, so its front stands 0.02 or 0.03 ahead of the one
  // around it and leaves that one showing as a band.
  return arch(0.85f, 0.9f, kCherry) + arch(0.7f, 0.96f, kLemon) + arch(0.56f, 1, kMint) +
         arch(0.42f, 1.04f, kCoal) + Disc(0.26f, kSteel).At(0, 1.6f, -0.52f) +
         Plate(0.7f, 0.09f, kBrass).Repeated(4, {0, 0.22f, 0}).At(0, 0.4f, -0.53f) +
         Block({1.8f, 0.2f, 1.1f}, kWalnut);
}

Model MirrorBall() {
  // The last rod's end at (-1.5, 0.95, 1.5), added to the place (-2.5, 3.6, 2.5) in the list,
  // reaches x = -4 and z = 4, the corner of the two walls. Moving the ball means changing the rod.
  return Sphere(0.55f, kSnow.Shaded(0.92f), 10).Faceted() +
         Box({0.18f, 0.18f, 0.06f}, kSky).At(0, 0, -0.53f).Turned(18, 0, 0).Around(6) +
         Rod({0, 0.5f, 0}, {0, 0.95f, 0}, 0.04f, kSteel, 4) +
         Rod({0, 0.95f, 0}, {-1.5f, 0.95f, 1.5f}, 0.06f, kSteel);
}

}  // namespace

RoomDesign MusicStudio() {
  // Stage comes before Drums, which stand on it: both share x and z, and the drums' y of 0.35
  // clears the stage's 0.3.
  return {Shell,
          {{"Piano", Piano, {-3.5f, 0, -1.9f}, kFromLeft},
           {"Stage", Stage, {-1.5f, 0, 1.8f}},
           {"Microphone", Microphone, {0.8f, 0, -2.4f}},
           {"Drums", Drums, {-1.5f, 0.35f, 1.8f}, -45},
           {"Guitar", Guitar, {3, 0, -0.4f}, -30},
           {"Speakers", Speakers, {1.2f, 0, 3.3f}},
           {"GoldRecords", GoldRecords, {-3.92f, 3.4f, -1.7f}, kFromLeft},
           {"NeonNotes", NeonNotes, {1.9f, 3.45f, 3.92f}},
           {"Jukebox", Jukebox, {3, 0, 3.3f}},
           {"MirrorBall", MirrorBall, {-2.5f, 3.6f, 2.5f}}}};
}

}  // namespace content::rooms
