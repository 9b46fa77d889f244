/*
 * Builds the playroom's shell and furniture from primitives and lists the pieces in Playroom with
 * their places. Where parts repeat, loops and small lambdas derive position, size or colour from
 * an index, so one formula changes the whole row. The play mat, the teddy and the train are
 * separate pieces that share one centre, so a change to the size or place of one has to be checked
 * against the other two.
 */
#include "content/rooms/joinery.h"

namespace content::rooms {
namespace {

Model Shell() {
  constexpr Color kPaper = Color::Hex(0xA9DBFF);
  const Model cloud = Disc(0.42f, kSnow, 0.04f) + Disc(0.3f, kSnow, 0.04f).At(0.48f, -0.1f, 0).Paired();
  return Planks(Color::Hex(0xF5D9A8)) + Walls(kPaper, kSnow) +
         OnBothWalls(
             Plate(2 * kHalfWidth, 1.2f, kRose) + Box({2 * kHalfWidth, 0.12f, 0.14f}, kSnow).At(0, 0.6f, 0),
             0.6f) +
         OnBackWall(Window({1.8f, 1.7f}, kBrass, kSky.Shaded(1.15f)), 0, 2.7f) +
         OnBackWall(cloud, -2.5f, 3.2f) + OnBackWall(cloud.Scaled(0.8f), 2.7f, 3.5f) +
         OnLeftWall(cloud, -2.4f, 2.8f) +
         OnLeftWall(FivePointStar(0.3f, kLemon).Repeated(3, {1.3f, 0.15f, 0}), 0, 2.7f);
}

Model Bed() {
  const Model head = Block({2, 1.3f, 0.2f}, kSnow) + Disc(0.7f, kSnow, 0.18f).At(0, 1.2f, 0) +
                     FivePointStar(0.32f, kBrass).At(0, 1.45f, -0.1f);
  // The blanket is 2.06 wide against the mattress's 1.85 and the frame's 2, so it hangs over both
  // sides. The head end is at +z, which kFromLeft turns to the left wall.
  return Table({2, 0.5f, 3.2f}, kSnow, kSnow) + head.At(0, 0, 1.55f) +
         Block({2, 0.95f, 0.2f}, kSnow).At(0, 0, -1.6f) + Block({1.85f, 0.3f, 3}, kCream).At(0, 0.45f, 0) +
         Block({2.06f, 0.52f, 2.1f}, kCobalt, 0.15f).At(0, 0.36f, -0.45f) +
         Block({2.1f, 0.5f, 0.4f}, kSky, 0.15f).At(0, 0.42f, 0.5f) +
         Block({1.2f, 0.28f, 0.6f}, kLemon, 0.13f).At(0, 0.74f, 1.1f);
}

Model PlayMat() { return RoundRug(2, kLeaf, kLemon); }

Model Teddy() {
  const Model head = Blob({0.48f, 0.42f, 0.42f}, kClay) +
                     Blob(Vec3(0.18f), kClay).At(0.36f, 0.34f, 0).Paired() +
                     Blob({0.2f, 0.15f, 0.15f}, kCream).At(0, -0.09f, -0.36f) +
                     Eyes(0.34f, 0.06f).At(0, 0.11f, -0.37f) + Blob(Vec3(0.07f), kCoal).At(0, -0.03f, -0.5f);
  const Model limbs = Blob({0.22f, 0.22f, 0.4f}, kClay).At(0.42f, 0.22f, -0.45f) +
                      Blob({0.18f, 0.34f, 0.18f}, kClay).Turned(20, 0, 40).At(0.56f, 0.72f, -0.12f);
  return Blob({0.52f, 0.58f, 0.46f}, kClay).Grounded() +
         Blob({0.33f, 0.36f, 0.2f}, kCream).At(0, 0.52f, -0.31f) + limbs.Paired() + head.At(0, 1.42f, 0) +
         Torus(0.3f, 0.16f, kCobalt, 8).At(0, 1.06f, 0);
}

Model Blocks() {
  const auto cube = [](int color) {
    return Block(Vec3(0.6f), Motley(color)) + FivePointStar(0.2f, kSnow).At(0, 0.3f, -0.29f);
  };
  return cube(0).At(-0.36f, 0, 0) + cube(2).At(0.36f, 0, 0) + cube(1).Turned(0, 14, 0).At(0, 0.6f, 0) +
         Gable({0.75f, 0.45f, 0.6f}, kPlum).Turned(0, 14, 0).At(0, 1.42f, 0);
}

Model ToyTrain() {
  constexpr float kRadius = 1.5f;
  const Model wheels = Disc(0.15f, kCoal, 0.56f).At(0.24f, 0.15f, 0).Paired();
  const Model engine = wheels + Rod({0, 0.42f, 0}, {0.5f, 0.42f, 0}, 0.21f, kCherry, 8) +
                       Block({0.42f, 0.66f, 0.48f}, kCobalt).At(-0.22f, 0.15f, 0) +
                       Block({0.54f, 0.1f, 0.58f}, kCherry).At(-0.22f, 0.8f, 0) +
                       Pot(0.06f, 0.14f, 0.3f, kBrass).At(0.32f, 0.6f, 0);
  Model train =
      Box({0.56f, 0.06f, 0.16f}, kWalnut).At(kRadius, 0.03f, 0).Around(22) + engine.At(0, 0.06f, -kRadius);
  for (const float rail : {kRadius - 0.2f, kRadius + 0.14f}) {
    // The profile traces a rail's outer side, top and inner side as (radius, height); the
    // underside, which lies on the floor, is left open. The inner radii are 1.3 and 1.64.
    train += Lathe({{rail + 0.06f, 0}, {rail + 0.06f, 0.1f}, {rail, 0.1f}, {rail, 0}}, kSnow, 22);
  }
  for (int car = 1; car <= 2; ++car) {
    const Model wagon = wheels + Block({0.78f, 0.4f, 0.48f}, car == 1 ? kBrass : kPlum).At(0, 0.16f, 0);
    // The car is placed on the track first and turned second, so it swings about the track's
    // centre. Steps of 38 degrees put about 0.98 between neighbours, enough for wagons 0.78 long,
    // and lead backwards from the engine, whose boiler points to +x.
    train += wagon.At(0, 0.06f, -kRadius).Turned(0, 38 * static_cast<float>(car), 0);
  }
  return train;
}

Model ToyShelf() {
  const Model ball = Sphere(0.32f, kCherry).Grounded() + Post(0.33f, 0.16f, kSnow, 10).At(0, 0.24f, 0);
  Model rings;
  for (int i = 0; i < 4; ++i) {
    const auto level = static_cast<float>(i);
    // Each ring starts where the one below ends. The radii are 0.36, 0.28, 0.2 and 0.12; a sixth
    // ring would get a negative one.
    rings += Post(0.36f - 0.08f * level, 0.18f, Motley(i + 1), 10).At(0, 0.18f * level, 0);
  }
  return Bookcase(2.2f, 2, kSnow) + (ball.At(0.55f, 0, 0) + rings.At(-0.55f, 0, 0)).At(0, 1.94f, 0);
}

Model RockingHorse() {
  const Model runner = Rod({0, 0.08f, 0.3f}, {0.55f, 0.1f, 0.3f}, 0.08f, kCherry) +
                       Rod({0.53f, 0.1f, 0.3f}, {1, 0.32f, 0.3f}, 0.08f, kCherry) +
                       Rod({0.55f, 0.1f, 0.3f}, {0.35f, 0.9f, 0.12f}, 0.09f, kSnow);
  const Model head = Blob({0.4f, 0.22f, 0.2f}, kSnow).Turned(0, 0, 20) +
                     Spike(0.08f, 0.24f, kSnow).At(0.2f, 0.18f, -0.08f) +
                     Blob(Vec3(0.05f), kCoal).At(0, 0.08f, -0.18f);
  // The runner is one quarter of the base. Paired mirrors it along x, and the half turn of
  // Around(2) adds the pair at z = -0.3.
  return runner.Paired().Around(2) + Blob({0.68f, 0.32f, 0.3f}, kSnow).At(0, 1, 0) +
         Rod({-0.4f, 1, 0}, {-0.6f, 1.65f, 0}, 0.17f, kSnow) + head.At(-0.78f, 1.65f, 0) +
         Blob(Vec3(0.14f), kPlum).Repeated(3, {0.07f, -0.2f, 0}).At(-0.46f, 1.78f, 0) +
         Blob({0.3f, 0.2f, 0.33f}, kCherry).At(0.05f, 1.17f, 0) +
         Blob({0.13f, 0.33f, 0.13f}, kPlum).Turned(0, 0, 25).At(0.78f, 0.88f, 0);
}

Model Tent() {
  const Model door = Gable({0.9f, 1.3f, 0.06f}, kPlum.Shaded(0.6f)).Grounded();
  // In a hexagon the middle of a side lies at 0.87 of the corners' radius, so the door goes to
  // 1.0. Its 22 degrees match the wall, which leans in by 0.52 over 1.3, and the turn by 30, half
  // a side's angle, takes it from a corner to a side.
  return Taper(1.15f, 0.55f, 1.3f, kCream, 6).Faceted().Grounded() +
         Cone(0.56f, 1.2f, kAmber, 6).Faceted().At(0, 1.9f, 0) +
         door.Turned(22, 0, 0).At(0, 0, -1.15f * 0.87f).Turned(0, 30, 0) + Post(0.04f, 3.1f, kWalnut, 5) +
         Gable({0.36f, 0.55f, 0.04f}, kCherry).Turned(0, 0, -90).At(0.3f, 2.9f, 0);
}

Model Balloons() {
  Model bunch = Block(Vec3(0.6f), kPlum) + Slab({0.16f, 0.63f, 0.64f}, kLemon).Around(2).Around(4);
  int color = 0;
  for (const Vec3& at : {Vec3(-0.45f, 2.3f, -0.2f), Vec3(0.45f, 2.45f, 0.1f), Vec3(0, 3.05f, 0.2f)}) {
    bunch += Rod({0, 0.6f, 0}, at, 0.025f, kSnow, 4) + Blob({0.42f, 0.5f, 0.42f}, Motley(color++)).At(at);
  }
  return bunch;
}

Model Bunting() {
  Model flags;
  // Pegs 0 to 10 run from x = -3.5 to 3.5 along a parabola, at 0 in the middle and 0.37 higher at
  // the ends.
  const auto peg = [](int index) {
    const float x = 0.7f * static_cast<float>(index) - 3.5f;
    return Vec3(x, 0.03f * x * x, 0);
  };
  // Ten spans need eleven pegs, so the last one ends at peg(10). Each pennant is turned tip down
  // at the middle of its span and lowered by half its height of 0.6, so that its upper edge meets
  // the string.
  for (int i = 0; i < 10; ++i) {
    flags += Rod(peg(i), peg(i + 1), 0.03f, kWalnut, 4) + Gable({0.55f, 0.6f, 0.04f}, Motley(i))
                                                              .Turned(0, 0, 180)
                                                              .At((peg(i) + peg(i + 1)) / 2.f)
                                                              .At(0, -0.3f, 0);
  }
  return flags;
}

}  // namespace

RoomDesign Playroom() {
  // PlayMat comes before Teddy and ToyTrain, which stand on it at the same x and z; the track's
  // outer radius of 1.7 fits the rug's 2.
  return {Shell,
          {{"Bed", Bed, {-2.25f, 0, 2.6f}, kFromLeft},
           {"PlayMat", PlayMat, {1.3f, 0, -1.3f}},
           {"Teddy", Teddy, {1.3f, 0.06f, -1.3f}, -45},
           {"Blocks", Blocks, {-1.3f, 0, -3.2f}, -20},
           {"ToyShelf", ToyShelf, {-3.5f, 0, -0.6f}, kFromLeft},
           {"RockingHorse", RockingHorse, {0.8f, 0, 3.1f}},
           {"Bunting", Bunting, {-3.9f, 3.95f, 0}, kFromLeft},
           {"Balloons", Balloons, {-3.2f, 0, -3.1f}, -45},
           {"Tent", Tent, {2.95f, 0, 2.4f}, -60},
           {"ToyTrain", ToyTrain, {1.3f, 0.07f, -1.3f}, -70}}};
}

}  // namespace content::rooms
