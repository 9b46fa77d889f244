/*
 * Models a ship's cabin and its ten pieces, which PirateCabin lists with their places. Each
 * builder composes primitives about its own origin, changes nothing outside itself and can be
 * called in any order. Many symmetric parts are modelled once, then mirrored by Paired or spread
 * about the y axis by Around, so whatever precedes those calls shapes all the copies and whatever
 * follows moves them as one.
 */
#include "content/rooms/joinery.h"

namespace content::rooms {
namespace {

constexpr Color kParchment = Color::Hex(0xF7DFA6);

Model Shell() {
  constexpr Color kHull = Color::Hex(0xC07C48);
  const Model seams = Plate(2 * kHalfWidth, 0.05f, kWalnut).Repeated(6, {0, 0.62f, 0}).At(0, 0, 0.02f);
  const Model ribs = Box({0.3f, kWallHeight, 0.3f}, kWalnut).At(3.83f, 0, 0).Paired();
  const Model sea = Porthole(0.6f, kBrass, kSky) + Blob({0.5f, 0.24f, 0.07f}, kCobalt).At(0, -0.26f, -0.02f);
  return Planks(Color::Hex(0xE6B877)) + Walls(kHull, kWalnut) + OnBothWalls(seams, 0.85f) +
         OnBothWalls(ribs, kWallHeight / 2) + OnBackWall(sea, 2.3f, 3.2f) + OnLeftWall(sea, -2.4f, 3.2f);
}

Model Barrels() {
  return Barrel(kOak).At(0.66f, 0, 0).Paired() + Barrel(kClay).Scaled(0.9f).At(0, 1.42f, 0.05f);
}

Model ChartTable() {
  // Paired comes before the shift: the slab at 45 degrees and its mirror image cross at one point,
  // and the finished cross is then moved. Pairing last would leave two separate bars.
  const Model chart = Slab({1.6f, 0.03f, 1}, kParchment) + Post(0.3f, 0.045f, kLeaf, 7).At(-0.3f, 0, 0.05f) +
                      Slab({0.4f, 0.06f, 0.09f}, kCherry).Turned(0, 45, 0).Paired().At(0.35f, 0, -0.1f);
  return Table({2.5f, 1.2f, 1.5f}, kPine, kWalnut) + Stool(0.75f, kCherry, kWalnut).At(0, 0, 1.3f) +
         (chart.Turned(0, 8, 0) + Candle(0.4f).At(1, 0, 0.45f) + Bottle(kMint).At(-1, 0, 0.4f))
             .At(0, 1.2f, 0);
}

Model Hammock() {
  Model hammock;
  for (int i = -3; i <= 3; ++i) {
    const float x = 0.4f * static_cast<float>(i);
    // The strips follow y = 0.8 + 0.25 * x * x, and 26 * x degrees approximates that curve's
    // slope: at x = 1.2 the slope of 0.6 is 31 degrees and the turn is 31.2. Comparing the
    // remainder with 0 also works for negative i, where -3 % 2 is -1.
    hammock += Box({0.48f, 0.1f, 1.1f - 0.3f * x * x}, i % 2 == 0 ? kCream : kCherry)
                   .Turned(0, 0, 26 * x)
                   .At(x, 0.8f + 0.25f * x * x, 0);
  }
  return hammock + (Rod({1.35f, 1.25f, 0}, {1.8f, 1.9f, 0}, 0.05f, kCream) +
                    Post(0.12f, 2.1f, kWalnut, 8).At(1.8f, 0, 0))
                       .Paired();
}

Model Helm() {
  // Around spreads the spokes flat about the y axis; the turn by 90 degrees then stands them up in
  // the plane of the hoop and applies to them alone. At 0.85 they reach past the hoop's 0.62.
  return Hoop(0.62f, 0.2f, kLemon.Shaded(0.9f)) + Disc(0.2f, kCherry, 0.26f) +
         (Rod({}, {0.85f, 0, 0}, 0.06f, kCream, 5) + Blob(Vec3(0.11f), kCream).At(0.9f, 0, 0))
             .Around(8)
             .Turned(90, 0, 0);
}

Model Flag() {
  const Model skull = Disc(0.33f, kSnow).At(0, 0.18f, 0) + Plate(0.34f, 0.26f, kSnow).At(0, -0.14f, 0) +
                      Disc(0.09f, kCoal, 0.12f).At(0.13f, 0.15f, 0).Paired() +
                      Plate(1.3f, 0.12f, kSnow).Turned(0, 0, 22).Paired().At(0, -0.34f, 0);
  return Plate(2.2f, 1.55f, kCoal) + skull.At(0, 0, -0.04f) +
         Rod({-1.25f, 0.8f, 0}, {1.25f, 0.8f, 0}, 0.07f, kBrass);
}

Model Cannon() {
  // Points are (radius, height). The dark post ends at 1.12, 0.02 beyond the muzzle, so it shows
  // as the bore; the brass band's 0.39 is just wider than the barrel there, about 0.37.
  const Model barrel = Lathe({{0, -0.9f},
                              {0.4f, -0.72f},
                              {0.42f, -0.4f},
                              {0.28f, 0.9f},
                              {0.37f, 0.95f},
                              {0.37f, 1.1f},
                              {0, 1.1f}},
                             kSlate, 12) +
                       Post(0.24f, 1.12f, kCoal) + Post(0.39f, 0.12f, kBrass);
  const Model wheel = (Disc(0.42f, kWalnut, 0.16f) + Disc(0.13f, kBrass, 0.24f)).Turned(0, 90, 0);
  const Model shot = Blob(Vec3(0.22f), kCoal);
  return barrel.Turned(-72, 0, 0).At(0, 0.95f, 0) + Block({0.9f, 0.5f, 1.4f}, kCherry).At(0, 0.2f, 0.1f) +
         wheel.At(0.55f, 0.42f, 0).Paired() +
         (shot.At(0.25f, 0.2f, 0).Around(3) + shot.At(0, 0.55f, 0)).At(1.25f, 0, 0.3f);
}

Model Anchor() {
  const Model fluke = Rod({0, 0.12f, 0}, {0.5f, 0.25f, 0}, 0.11f, kSteel) +
                      Rod({0.46f, 0.22f, 0}, {0.75f, 0.6f, 0}, 0.1f, kSteel) +
                      Spike(0.2f, 0.4f, kSteel).Turned(0, 0, -25).At(0.72f, 0.55f, 0);
  return (fluke.Paired() + Post(0.11f, 1.8f, kSteel, 6) +
          Rod({-0.45f, 1.5f, 0}, {0.45f, 1.5f, 0}, 0.09f, kSteel) + Hoop(0.2f, 0.12f, kSteel).At(0, 1.95f, 0))
      .Turned(10, 0, 0);
}

Model Globe() {
  const Model land = Blob({0.3f, 0.26f, 0.14f}, kLeaf).At(0, 0, -0.42f);
  const Model earth = Sphere(0.52f, kCobalt, 12) + land.Turned(25, 0, 0).Around(3) +
                      land.Turned(-30, 60, 0).Around(3) + Hoop(0.63f, 0.08f, kBrass);
  return Stool(0.8f, kWalnut, kWalnut) + earth.Turned(0, 0, 20).At(0, 1.45f, 0);
}

Model Parrot() {
  const Model bird = Blob({0.26f, 0.42f, 0.26f}, kCherry) + Blob(Vec3(0.24f), kCherry).At(0, 0.48f, -0.05f) +
                     Spike(0.11f, 0.3f, kBrass).Turned(-115, 0, 0).At(0, 0.48f, -0.22f) +
                     Eyes(0.3f, 0.05f).At(0, 0.56f, -0.2f) +
                     Blob({0.12f, 0.36f, 0.2f}, kCobalt).Turned(0, 0, 18).At(0.27f, -0.02f, 0.02f).Paired() +
                     Blob({0.13f, 0.45f, 0.07f}, kLeaf).At(0, -0.6f, 0.2f);
  // The body's lower half, 0.42 scaled by 1.15, is 0.48, so with its centre at 2.08 the body ends
  // at 1.6, the height of the perch.
  return Pot(0.45f, 0.1f, 0.2f, kBrass) + Post(0.06f, 1.6f, kBrass, 6) +
         Rod({-0.55f, 1.6f, 0}, {0.55f, 1.6f, 0}, 0.06f, kWalnut) + bird.Scaled(1.15f).At(0, 2.08f, 0);
}

Model Treasure() {
  const auto banded = [](float height) {
    return Block({1.8f, height, 1.15f}, kCherry.Shaded(0.85f)) +
           Slab({0.18f, height + 0.02f, 1.2f}, kBrass).At(0.6f, -0.01f, 0).Paired();
  };
  const Model coins = Post(0.17f, 0.1f, kLemon, 8);
  // The lid's back edge is first brought to the x axis, so the turn by 100 degrees swings it about
  // that edge like a hinge; only then is it lifted to the chest's top. In another order it would
  // swing away from the chest.
  return banded(0.85f) + banded(0.3f).At(0, 0, -0.57f).Turned(100, 0, 0).At(0, 0.85f, 0.5f) +
         Plate(0.26f, 0.3f, kBrass).At(0, 0.62f, -0.58f) +
         Sphere(1, kLemon, 8).Scaled({0.82f, 0.42f, 0.5f}).Faceted().At(0, 0.85f, 0) +
         Sphere(0.17f, kMint, 4).Faceted().At(0.35f, 1.24f, -0.15f) +
         Sphere(0.15f, kPlum, 4).Faceted().At(-0.35f, 1.2f, -0.2f) +
         coins.Repeated(3, {0.03f, 0.11f, 0}).At(1.2f, 0, -0.4f) +
         coins.Repeated(3, {0.45f, 0, -0.1f}).At(-0.4f, 0, -0.85f);
}

}  // namespace

RoomDesign PirateCabin() {
  // Flag's x of -3.92 and Helm's z of 3.85 keep both just in front of the walls, which stand 4
  // from the origin.
  return {Shell,
          {{"Barrels", Barrels, {-2.5f, 0, 3.1f}},
           {"ChartTable", ChartTable, {-0.3f, 0, 0.3f}},
           {"Hammock", Hammock, {-3.25f, 0, -1.7f}, kFromLeft},
           {"Flag", Flag, {-3.92f, 3.2f, 0.6f}, kFromLeft},
           {"Anchor", Anchor, {1.5f, 0, 3.45f}},
           {"Helm", Helm, {-0.4f, 3.15f, 3.85f}},
           {"Globe", Globe, {3.1f, 0, 0.5f}, -45},
           {"Cannon", Cannon, {-0.9f, 0, -2.7f}},
           {"Parrot", Parrot, {3.2f, 0, 3}, -30},
           {"Treasure", Treasure, {2.6f, 0, -2.2f}, -12}}};
}

}  // namespace content::rooms
