/*
 * Models a greenhouse and its furnishings from the shared parts of joinery.h. The shell and each
 * furnishing have a builder without arguments that works around its own origin, and Greenhouse
 * lists these builders with a name, a position and, where needed, a turn in degrees. Fronts face
 * -z, so a smaller z brings a detail forward. Heights and offsets within a builder depend on one
 * another, so a changed size usually means moving whatever rests on it.
 */
#include "content/rooms/joinery.h"

namespace content::rooms {
namespace {

constexpr Color kSoil = Color::Hex(0x6B432E);

Model Shell() {
  // Ten bricks 0.8 apart, begun at -3.6, end at 3.6 and so lie centred on the wall. The top row,
  // centred at 0.5 + 2 * 0.38 = 1.26, ends at 1.42, just covering the foot of the bars at 2.95 -
  // 1.55 = 1.4.
  const Model bricks = Plate(0.74f, 0.32f, kClay).Repeated(10, {0.8f, 0, 0}).Repeated(3, {0, 0.38f, 0});
  const Model bars = Box({0.14f, 3.1f, 0.16f}, kSnow).Repeated(7, {1.31f, 0, 0}).At(-3.93f, 0, 0) +
                     Box({2 * kHalfWidth, 0.14f, 0.14f}, kSnow).At(0, -1.5f, 0).Repeated(2, {0, 1.8f, 0});
  // A plate is 0.06 deep, so at z = 0.02 its front lies 0.01 before the wall, still behind the
  // front of the bars.
  const Model glints =
      Plate(0.1f, 0.8f, kSnow).Turned(0, 0, -35).Repeated(3, {2.62f, 0, 0}).At(-3.3f, 0.9f, 0.02f);
  const Model step = Post(0.42f, 0.05f, kCream, 7);
  return Chequers(Color::Hex(0x8ED65A), Color::Hex(0x82CC52), 6) + Walls(Color::Hex(0xB6EEF0), kSnow) +
         OnBothWalls(bricks.At(-3.6f, 0, 0), 0.5f) + OnBothWalls(bars + glints, 2.95f) +
         step.Repeated(4, {-0.2f, 0, 1}).At(-0.3f, 0, -3.3f);
}

// The soil is 0.03 higher than the wood and 0.13 narrower on each side, which leaves a wooden rim.
Model Planter(float width) {
  return Block({width, 0.6f, 1.2f}, kOak) + Slab({width - 0.26f, 0.63f, 0.94f}, kSoil);
}

Model FlowerBed() {
  Model bed = Planter(3.2f);
  for (int i = 0; i < 6; ++i) {
    // Odd flowers stand behind and are taller, so the front row does not hide them. Taking the row
    // from i % 2 and the colour from i % 3 gives each row one flower of each colour.
    const auto back = static_cast<float>(i % 2);
    const Color petals = i % 3 == 0 ? kCherry : i % 3 == 1 ? kPlum : kRose;
    bed += Flower(0.5f + 0.35f * back, petals)
               .Scaled(1.2f)
               .At(0.48f * static_cast<float>(i) - 1.2f, 0.6f, 0.4f * back - 0.2f);
  }
  return bed;
}

Model PottingBench() {
  const Model pot = Pot(0.2f, 0.3f, 0.42f, kClay);
  const Model cactus = Capsule(0.17f, 0.9f, kPine, 6).At(0, 0.7f, 0) +
                       Capsule(0.1f, 0.4f, kPine, 6).At(0.25f, 0.82f, 0).Paired();
  // Pots and plants share the spacing of 0.9 and are moved together onto the table top at 1.4.
  return Table({2.8f, 1.4f, 1.1f}, kCobalt, kSnow) + Block({0.9f, 0.7f, 0.7f}, kCream, 0.2f).At(0.4f, 0, 0) +
         (pot.Repeated(3, {0.9f, 0, 0}) + cactus + Fronds(0.65f, kLeaf).At(0.9f, 0.4f, 0) +
          Flower(0.9f, kCherry).At(1.8f, 0, 0))
             .At(-0.9f, 1.4f, 0);
}

Model WateringCan() {
  // The dark post is 0.02 higher than the can and shows as its opening.
  return Pot(0.42f, 0.36f, 0.75f, kCherry) + Post(0.26f, 0.77f, kCoal) +
         Hoop(0.3f, 0.1f, kCherry).At(0.4f, 0.45f, 0) +
         Rod({-0.3f, 0.2f, 0}, {-0.85f, 0.8f, 0}, 0.07f, kCherry) +
         Pot(0.07f, 0.2f, 0.16f, kBrass).Turned(0, 0, 45).At(-0.82f, 0.77f, 0);
}

Model OrangeTree() {
  const Model fruit = Blob(Vec3(0.17f), kAmber);
  return Pot(0.5f, 0.7f, 0.9f, kCobalt) + Post(0.6f, 0.04f, kSoil).At(0, 0.88f, 0) +
         Post(0.14f, 2.4f, kWalnut, 6) +
         (Sphere(1.05f, kLeaf, 8).At(0, 0.2f, 0) + Sphere(0.65f, kPine, 7).At(0.6f, -0.35f, 0).Around(3))
             .Faceted()
             .At(0, 2.9f, 0) +
         fruit.At(1, 3.05f, 0).Turned(0, 20, 0).Around(6) +
         fruit.At(0.68f, 3.8f, 0).Turned(0, 50, 0).Around(4);
}

Model Sunflowers() {
  const auto sunflower = [](float height) {
    const Model head =
        Post(0.17f, 0.05f, kBrass, 5).At(0.36f, 0, 0).Around(9) + Post(0.27f, 0.12f, kSoil, 10);
    // Stems start at the floor, not at the soil, so a height of 2.1 shows about 1.47 above the
    // bed. The leaves, at 0.4 of the height, must stay above the soil at 0.63.
    return Post(0.06f, height, kPine, 5) + head.Turned(-65, 0, 0).At(0, height, -0.1f) +
           Fronds(0.6f, kLeaf).At(0, height * 0.4f, 0);
  };
  return Planter(2.2f) + sunflower(2.1f).At(0.65f, 0, -0.1f).Paired() + sunflower(3).At(0, 0, 0.2f);
}

Model Pumpkins() {
  const Model pumpkin =
      Blob({0.29f, 0.36f, 0.29f}, kAmber).At(0.2f, 0.34f, 0).Around(5) + Post(0.07f, 0.85f, kPine, 5);
  return Block({2.1f, 0.12f, 1.5f}, kSoil) + pumpkin.Scaled(1.15f).At(-0.4f, 0.1f, 0.1f) +
         pumpkin.Scaled(0.75f).At(0.6f, 0.1f, -0.25f) + Fronds(0.5f, kLeaf).At(0.55f, 0.1f, 0.45f);
}

// Its origin is at the basket's rim, not on the floor, so the room must supply the hanging height.
// The arm runs 0.55 towards +z, which the turn from the left points at the left wall.
Model HangingBaskets() {
  const Model basket = Dome(0.42f, kWalnut, 8).Turned(180, 0, 0) +
                       Rod({0.38f, 0, 0}, {0, 0.95f, 0}, 0.025f, kCoal, 4).Around(3) +
                       Rod({0, 0.95f, 0}, {0, 0.95f, 0.55f}, 0.05f, kCoal, 4) +
                       Blob({0.45f, 0.22f, 0.45f}, kPine).At(0, 0.08f, 0) +
                       Blob(Vec3(0.13f), kRose).At(0.32f, 0.2f, 0).Around(5);
  return basket.At(0.9f, 0, 0).Paired();
}

Model Wheelbarrow() {
  const Model frame = Rod({-0.9f, 0.32f, 0.1f}, {1.2f, 0.8f, 0.36f}, 0.06f, kWalnut) +
                      Rod({0.45f, 0.6f, 0.28f}, {0.55f, 0, 0.3f}, 0.06f, kWalnut);
  // The second side is mirrored in z, because the barrow lies along x. The wheel's radius equals
  // the height of its axle, 0.33, so it touches the floor.
  return frame + frame.Scaled({1, 1, -1}) + Disc(0.33f, kCoal, 0.16f).At(-0.9f, 0.33f, 0) +
         Disc(0.14f, kBrass, 0.3f).At(-0.9f, 0.33f, 0) +
         Taper(0.5f, 0.8f, 0.5f, kMint, 4).Faceted().Scaled({1.3f, 1, 0.9f}).At(0, 0.8f, 0) +
         Blob({0.6f, 0.25f, 0.4f}, kSoil).At(0, 1.05f, 0);
}

Model Gnome() {
  return Pot(0.36f, 0.25f, 0.6f, kCobalt) + Blob(Vec3(0.26f), Color::Hex(0xFFC9A3)).At(0, 0.76f, 0) +
         Spike(0.29f, 0.7f, kCherry).At(0, 0.88f, 0) +
         Spike(0.22f, 0.5f, kSnow).Turned(0, 0, 180).At(0, 0.7f, -0.24f) +
         Eyes(0.18f, 0.04f).At(0, 0.81f, -0.23f) + Post(0.09f, 0.3f, kCream, 6).At(0.7f, 0, 0) +
         Dome(0.27f, kCherry, 8).At(0.7f, 0.28f, 0);
}

Model Fountain() {
  // The profile climbs the outside and comes back down inside the rim. The water closes it at 0.4,
  // below the rim at 0.5.
  const Model bowl = Lathe({{0, 0}, {0.9f, 0}, {1.15f, 0.5f}, {0.98f, 0.5f}, {0.95f, 0.3f}}, kCream, 16) +
                     Post(0.97f, 0.4f, kCobalt.Shaded(1.25f), 16);
  return bowl + Post(0.18f, 1.1f, kCream, 8) + bowl.Scaled(0.52f).At(0, 1, 0) +
         Capsule(0.1f, 0.8f, kSky, 6).At(0, 1.5f, 0) + Dome(0.28f, kSky, 8).At(0, 1.75f, 0) +
         Rod({0.58f, 1.25f, 0}, {0.75f, 0.4f, 0}, 0.05f, kSky, 4).Around(5);
}

}  // namespace

RoomDesign Greenhouse() {
  return {Shell,
          {{"FlowerBed", FlowerBed, {-3.25f, 0, -1.9f}, kFromLeft},
           {"PottingBench", PottingBench, {-0.2f, 0, 3.3f}},
           {"WateringCan", WateringCan, {-1.4f, 0, -3.4f}, -70},
           {"OrangeTree", OrangeTree, {-2.8f, 0, 2.8f}},
           {"Pumpkins", Pumpkins, {2.9f, 0, 0.6f}, kFromLeft},
           {"Sunflowers", Sunflowers, {2.7f, 0, 3.25f}},
           {"HangingBaskets", HangingBaskets, {-3.45f, 3.1f, -1.6f}, kFromLeft},
           {"Wheelbarrow", Wheelbarrow, {1.6f, 0, -2.9f}},
           {"Gnome", Gnome, {3, 0, -1.8f}, -45},
           {"Fountain", Fountain, {-0.5f, 0, 0.3f}}}};
}

}  // namespace content::rooms
