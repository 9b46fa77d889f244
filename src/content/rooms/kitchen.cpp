/*
 * Models a kitchen from the shared parts of joinery.h. Builders without arguments make the shell
 * and the furnishings around their own origins, and Kitchen places them by name. Several
 * placements rely on heights worked out inside other builders: the cake stands on the table, the
 * stools circle it and the hood hangs over the stove. Change such a builder and its position in
 * the list together.
 */
#include "content/rooms/joinery.h"

namespace content::rooms {
namespace {

// The height of the surfaces to put things on. A Cupboard's top ends 0.06 above its size, so the
// cupboards here ask for kWorktop - 0.06, while the stove, a plain Block, uses it as it is.
constexpr float kWorktop = 1.5f;

Model Shell() {
  constexpr Color kPaint = Color::Hex(0xC4F0DE);
  // Sixteen columns 0.5 apart run from -3.75 to 3.75. The top row ends at 0.6 + 1.5 + 0.225 =
  // 2.325, below the window's sill.
  const Model tiles = Plate(0.45f, 0.45f, kSnow).Repeated(16, {0.5f, 0, 0}).Repeated(4, {0, 0.5f, 0});
  return Chequers(kCream, Color::Hex(0xF08A7A), 8) + Walls(kPaint, kSnow) +
         OnBothWalls(tiles.At(-3.75f, 0, 0), 0.6f) + OnBackWall(Window({2.1f, 1.6f}, kSnow, kSky), -2, 3.3f);
}

Model Sink() {
  const Model tap = Post(0.07f, 0.6f, kSteel, 6) + Rod({0, 0.58f, 0.05f}, {0, 0.52f, -0.4f}, 0.07f, kSteel);
  const Model basin =
      Block({1.4f, 0.1f, 0.95f}, kSteel) + Slab({1.15f, 0.11f, 0.7f}, kSky) + tap.At(0, 0, 0.45f);
  const Model plates = Post(0.33f, 0.05f, kSnow).Repeated(3, {0, 0.09f, 0});
  return Cupboard({4, kWorktop - 0.06f, 1.3f}, 4, kCobalt, kOak) +
         (basin + plates.At(1.35f, 0, 0)).At(0, kWorktop, 0);
}

Model Stove() {
  const Model pot = Post(0.36f, 0.42f, kBrass) + Pot(0.39f, 0.1f, 0.14f, kAmber).At(0, 0.42f, 0) +
                    Blob(Vec3(0.08f), kCoal).At(0, 0.6f, 0);
  // One ring becomes four: paired across x, then repeated 0.58 further back.
  const Model hob = Post(0.26f, 0.05f, kCoal).At(0.42f, 0, -0.3f).Paired().Repeated(2, {0, 0, 0.58f});
  const Model front = Framed({1.4f, 0.85f}, kSnow, kCoal) + Plate(0.7f, 0.2f, kAmber).At(0, -0.1f, -0.1f) +
                      Disc(0.08f, kSnow, 0.2f).Repeated(4, {0.36f, 0, 0}).At(-0.54f, 0.62f, 0);
  return Block({1.8f, kWorktop, 1.35f}, kCherry) + front.At(0, 0.62f, -0.66f) +
         (hob + pot.At(-0.42f, 0.05f, -0.2f)).At(0, kWorktop, 0);
}

Model Fridge() {
  // The doors and what hangs on them are laid out around z = 0 and moved to the front as one. Note
  // and magnet lie at ever smaller z, so each covers the last.
  const Model doors =
      Block({1.5f, 1.9f, 0.2f}, kLemon).At(0, 0.12f, 0) + Block({1.5f, 1, 0.2f}, kLemon).At(0, 2.1f, 0) +
      Slab({0.1f, 0.55f, 0.45f}, kSnow).At(-0.52f, 1.3f, 0).Repeated(2, {0, 0.95f, 0}) +
      Plate(0.45f, 0.55f, kSnow).Turned(0, 0, 8).At(0.2f, 1.3f, -0.09f) +
      Disc(0.09f, kCherry).At(0.17f, 1.55f, -0.13f) + FivePointStar(0.2f, kCobalt).At(0.25f, 2.6f, -0.1f);
  return Block({1.65f, 3.25f, 1.3f}, kBrass, 0.16f) + doors.At(0, 0, -0.68f);
}

Model Hood() {
  return Slab({1.8f, 0.16f, 1.1f}, kSteel) + Pyramid({1.8f, 0.8f, 1.1f}, kSteel).At(0, 0.56f, 0) +
         Slab({0.7f, 1.2f, 0.6f}, kSteel).At(0, 0.16f, 0.15f);
}

Model DiningTable() {
  return Pot(0.6f, 0.15f, 0.25f, kWalnut) + Post(0.15f, 1.2f, kWalnut) +
         Post(1.25f, 0.16f, kOak, 20).At(0, 1.1f, 0) + Post(0.95f, 0.03f, kSnow, 20).At(0, 1.26f, 0);
}

// Copies circle the origin, so this must be placed where the table is. Seats reach in to 1.8 -
// 0.45 = 1.35, clear of the table's 1.25.
Model Stools() { return Stool(0.8f, kMint, kWalnut).At(1.8f, 0, 0).Around(3); }

Model Cake() {
  const Model tier = Post(0.55f, 0.3f, kRose, 14) + Post(0.58f, 0.1f, kCream, 14).At(0, 0.26f, 0);
  // A tier is 0.36 high, which sets the second tier at 0.36 and the candle at 0.72. The upper tier
  // shrinks only in width, leaving a ledge for the cherries.
  return Post(0.7f, 0.06f, kSky, 14) + tier + tier.Scaled({0.62f, 1, 0.62f}).At(0, 0.36f, 0) +
         Blob(Vec3(0.09f), kCherry).At(0.46f, 0.42f, 0).Around(7) + Candle(0.25f).At(0, 0.72f, 0);
}

Model Dresser() {
  const Model fruit = Pot(0.2f, 0.48f, 0.22f, kSnow) + Blob(Vec3(0.17f), kAmber).At(0.2f, 0.3f, 0).Around(3) +
                      Blob(Vec3(0.17f), kLeaf).At(0, 0.52f, 0);
  const Model toaster = Block({0.8f, 0.48f, 0.5f}, kCherry, 0.12f) +
                        Block({0.5f, 0.68f, 0.1f}, kOak, 0.04f).At(0, 0, -0.1f).Repeated(2, {0, 0, 0.2f});
  return Cupboard({3, kWorktop - 0.06f, 1.2f}, 3, kCobalt, kOak) +
         (fruit.At(-0.8f, 0, 0) + toaster.At(0.7f, 0, 0)).At(0, kWorktop, 0);
}

Model JarShelf() {
  Model shelf = Block({2.8f, 0.14f, 0.6f}, kOak);
  for (int i = 0; i < 4; ++i) {
    const Model jar = Post(0.22f, 0.5f, Motley(i), 8) + Post(0.24f, 0.1f, kSnow, 8).At(0, 0.5f, 0);
    shelf += jar.At(0.65f * static_cast<float>(i) - 1, 0.14f, 0);
  }
  return shelf;
}

Model Clock() {
  // The hands overlap at the middle and lie just before the face, whose front is at z = -0.04.
  return Porthole(0.55f, kCherry, kSnow) +
         (Plate(0.08f, 0.42f, kCoal).At(0, 0.17f, 0) + Plate(0.32f, 0.08f, kCoal).At(0.12f, 0, 0))
             .At(0, 0, -0.06f);
}

}  // namespace

RoomDesign Kitchen() {
  return {Shell,
          {{"Sink", Sink, {-1.9f, 0, 3.25f}},
           {"Table", DiningTable, {1.2f, 0, -1.2f}},
           {"Stove", Stove, {1.1f, 0, 3.22f}},
           {"Fridge", Fridge, {3, 0, 3.25f}},
           {"Stools", Stools, {1.2f, 0, -1.2f}, -15},
           {"Dresser", Dresser, {-3.3f, 0, -1.6f}, kFromLeft},
           {"Hood", Hood, {1.1f, 3, 3.45f}},
           {"Jars", JarShelf, {-3.7f, 3, -1.6f}, kFromLeft},
           {"Clock", Clock, {-3.92f, 3.4f, 1.7f}, kFromLeft},
           {"Cake", Cake, {1.2f, 1.29f, -1.2f}}}};
}

}  // namespace content::rooms
