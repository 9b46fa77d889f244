/*
 * Models the wizard's tower and lists its pieces in WizardTower. Parts that lean or open, such as
 * the halves of the book and the star on the crystal ball, depend on the order of moves and turns,
 * because a turn acts about the origin and swings whatever has already been moved away from it.
 * The cauldron and the rug below it are separate pieces that share a centre.
 */
#include "content/rooms/joinery.h"

namespace content::rooms {
namespace {

constexpr Color kMidnight = Color::Hex(0x33348C);
constexpr Color kBrew = Color::Hex(0x9BFF4A);

Model Shell() {
  constexpr Color kStone = Color::Hex(0xA3A3CF);
  const Model stone = Plate(0.92f, 0.5f, kStone.Shaded(1.1f));
  // The second row has one stone fewer and starts half a step in, which staggers the joints. Two
  // rows take up 1.16, twice the step of 0.58, so repeating the pair by that amount keeps the rows
  // even.
  const Model courses =
      stone.Repeated(8, {1, 0, 0}).At(-3.5f, 0, 0) + stone.Repeated(7, {1, 0, 0}).At(-3, 0.58f, 0);
  // The box's top is at 0, the disc's centre, whatever the radius, and its foot is at -0.6 -
  // radius. The two arches therefore leave an even border of 0.17, with feet at -1.55 and -1.38.
  const auto arch = [](float radius, float depth, Color color) {
    return Box({2 * radius, 0.6f + radius, depth}, color).At(0, -0.3f - radius / 2, 0) +
           Disc(radius, color, depth);
  };
  // The dark disc, shifted and slightly deeper, covers part of the yellow one and leaves a
  // crescent.
  const Model window = arch(0.95f, 0.16f, kCream) + arch(0.78f, 0.2f, kMidnight) +
                       Disc(0.34f, kLemon, 0.22f).At(-0.1f, 0.1f, 0) +
                       Disc(0.28f, kMidnight, 0.24f).At(0.08f, 0.18f, 0) +
                       FivePointStar(0.16f, kSnow).At(0.3f, -0.7f, -0.1f);
  return Chequers(Color::Hex(0x8C89B8), Color::Hex(0x7B78A8), 6) + Walls(kStone.Shaded(0.9f), kSlate) +
         OnBothWalls(courses.Repeated(3, {0, 1.16f, 0}), 0.7f) + OnBackWall(window, 1.6f, 3.25f);
}

Model Library() { return Bookcase(2.4f, 4, kWalnut) + Candle(0.3f).At(0.8f, 3.74f, 0); }

Model MagicCircle() {
  return RoundRug(2, kMidnight, kBrass) + FivePointStar(1.35f, kPlum).Turned(90, 0, 0).At(0, 0.06f, 0) +
         Candle(0.35f).At(1.7f, 0, 0).Around(5);
}

Model Cauldron() {
  return Lathe({{0, 0.25f}, {0.55f, 0.33f}, {0.85f, 0.75f}, {0.7f, 1.25f}}, kCoal, 14) +
         Torus(0.72f, 0.2f, kSlate, 14).At(0, 1.27f, 0) + Post(0.66f, 0.1f, kBrew).At(0, 1.18f, 0) +
         Flame(0.6f).At(0.62f, 0, 0).Around(5) + Blob(Vec3(0.2f), kBrew).At(0.2f, 1.4f, 0.1f) +
         Blob(Vec3(0.15f), kBrew).At(-0.2f, 1.8f, 0) + Blob(Vec3(0.1f), kBrew).At(0.1f, 2.15f, 0);
}

Model PotionShelves() {
  Model shelves = Block({2.6f, 0.14f, 0.6f}, kWalnut).Repeated(2, {0, 1, 0});
  // Four bottles go on each board: bottle 5 gets column 1 and row 1, so it stands at x = -0.3 and
  // y = 1.14, on top of the upper board.
  for (int i = 0; i < 8; ++i)
    shelves += Bottle(Motley(i + 2)).At(Vec3(i % 4, i / 4, 0) * Vec3(0.6f, 1, 0)).At(-0.9f, 0.14f, 0);
  return shelves;
}

Model SpellDesk() {
  const Model page = (Slab({0.62f, 0.06f, 0.85f}, kCherry) + Slab({0.54f, 0.16f, 0.75f}, kCream) +
                      Slab({0.36f, 0.17f, 0.05f}, kPlum).Repeated(3, {0, 0, 0.2f}).At(0, 0, -0.2f))
                         .At(0.3f, 0, 0)
                         .Turned(0, 0, 10);
  const Model hat =
      Post(0.5f, 0.06f, kCobalt) + Spike(0.32f, 0.95f, kCobalt) + Pot(0.33f, 0.27f, 0.2f, kBrass);
  return Table({2.7f, 1.25f, 1.25f}, kOak, kWalnut) +
         (page.Paired().Turned(-20, 0, 0).At(0.5f, 0.15f, 0) + hat.At(-0.8f, 0, 0)).At(0, 1.25f, 0);
}

Model Broom() {
  return (Pot(0.38f, 0.13f, 0.85f, kBrass) + Post(0.17f, 0.12f, kCherry, 8).At(0, 0.75f, 0) +
          Post(0.06f, 2.9f, kWalnut, 6))
      .Turned(12, 0, 0);
}

Model BlackCat() { return Block({1.1f, 0.26f, 1.1f}, kCherry, 0.12f) + Cat(kCoal).At(0, 0.22f, 0); }

Model Owl() {
  const Model eye = Disc(0.17f, kLemon).At(0.18f, 0, 0) + Disc(0.08f, kCoal, 0.12f).At(0.18f, 0, 0);
  const Model owl =
      Blob({0.45f, 0.58f, 0.4f}, kCream) + eye.Paired().At(0, 0.2f, -0.36f) +
      Spike(0.08f, 0.2f, kAmber).Turned(-140, 0, 0).At(0, 0.08f, -0.38f) +
      (Spike(0.13f, 0.3f, kOak).At(0.24f, 0.42f, 0) + Blob({0.14f, 0.4f, 0.28f}, kOak).At(0.42f, -0.1f, 0))
          .Paired();
  // The bracket runs 0.6 back; with the list's turn of -70 degrees that is 0.56 towards the left
  // wall, from x = -3.45 to about -4.
  return owl.At(0, 0.62f, 0) + Rod({-0.6f, 0, 0}, {0.6f, 0, 0}, 0.08f, kWalnut) +
         Rod({}, {0, -0.4f, 0.6f}, 0.08f, kWalnut);
}

Model Telescope() {
  const Model tube = Taper(0.14f, 0.28f, 1.9f, kCobalt) + Post(0.32f, 0.25f, kBrass).At(0, 0.8f, 0) +
                     Post(0.25f, 0.16f, kBrass) + Post(0.09f, 0.3f, kBrass, 6).At(0, -1.2f, 0);
  return Rod({0.65f, 0, 0}, {0, 1.5f, 0}, 0.07f, kWalnut).Around(3) + tube.Turned(0, 0, 58).At(0, 1.7f, 0);
}

Model CrystalBall() {
  // The star is moved out to the ball's radius and turned while the ball's centre is still the
  // origin, so it slides up the surface; only then is it raised to 1.6.
  return Lathe({{0, 0}, {0.55f, 0}, {0.5f, 0.2f}, {0.22f, 0.35f}, {0.22f, 0.85f}, {0.48f, 1.1f}, {0, 1.1f}},
               kCream, 8) +
         Torus(0.36f, 0.16f, kBrass, 10).At(0, 1.14f, 0) + Sphere(0.52f, kRose, 14).At(0, 1.6f, 0) +
         FivePointStar(0.2f, kSnow).At(0, 0, -0.5f).Turned(25, 0, 0).At(0, 1.6f, 0);
}

}  // namespace

RoomDesign WizardTower() {
  // These names, not the functions', are what freeItems must use: PotionShelves is known as
  // Potions. MagicCircle comes before the Cauldron that stands on it.
  return {Shell,
          {{"Library", Library, {-2.4f, 0, 3.5f}},
           {"MagicCircle", MagicCircle, {0.7f, 0, -0.7f}},
           {"Cauldron", Cauldron, {0.7f, 0.08f, -0.7f}},
           {"SpellDesk", SpellDesk, {-3.25f, 0, -1.9f}, kFromLeft},
           {"Potions", PotionShelves, {-3.7f, 2.55f, -1.9f}, kFromLeft},
           {"Broom", Broom, {-0.4f, 0, 3.3f}},
           {"BlackCat", BlackCat, {-1.1f, 0, -3.2f}, -45},
           {"Telescope", Telescope, {2.8f, 0, 3}},
           {"Owl", Owl, {-3.45f, 2.5f, 1.1f}, -70},
           {"CrystalBall", CrystalBall, {3.3f, 0, 0.9f}, -45}}};
}

}  // namespace content::rooms
