/*
 * Models the space station's shell and its ten pieces, which SpaceStation lists with their places.
 * Pieces are assembled about their own origin with the front at -z. Flat details sit slightly
 * ahead of the surface they decorate, since at an equal depth they would be hidden or flicker, so
 * a change to a body's depth also means moving what is on its front.
 */
#include "content/rooms/joinery.h"

namespace content::rooms {
namespace {

constexpr Color kVoid = Color::Hex(0x1D1F55);
constexpr Color kGlow = Color::Hex(0x5CF5FF);

Model Shell() {
  constexpr Color kHull = Color::Hex(0xDDE6F5);
  // Five panels 1.5 wide at steps of 1.6 leave gaps of 0.1; centred from -3.2 to 3.2, they end
  // 0.05 short of the wall's ends.
  const Model panels = Plate(1.5f, 1.3f, kSteel).Repeated(5, {1.6f, 0, 0}).At(-3.2f, 0, 0) +
                       Plate(2 * kHalfWidth, 0.16f, kAmber).At(0, 0.85f, 0);
  Model view = Disc(0.55f, kCobalt, 0.04f).At(0.9f, 0, 0) + Disc(0.22f, kLeaf, 0.06f).At(0.75f, 0.15f, 0) +
               Disc(0.16f, kLeaf, 0.06f).At(1.1f, -0.22f, 0);
  for (const Vec2& star : {Vec2(-1.5f, 0.4f), Vec2(-0.9f, -0.35f), Vec2(-0.3f, 0.45f), Vec2(1.65f, 0.55f)}) {
    view += FivePointStar(0.14f, kLemon).At({star, 0});
  }
  return Chequers(Color::Hex(0x8E9BBA), Color::Hex(0x8290B0), 4) + Walls(kHull, kSlate) +
         OnBothWalls(panels, 1.05f) +
         OnBackWall(Framed({4.2f, 1.9f}, kSlate, kVoid) + view.At(0, 0, -0.1f), 0.4f, 3.25f) +
         OnLeftWall(Porthole(0.6f, kAmber, kVoid) + Disc(0.2f, kCream).At(0.15f, 0.1f, -0.02f), -2.5f, 3.3f);
}

Model Console() {
  Model desk = BevelledBox({3.2f, 0.2f, 1.2f}, kSnow) + Box({1.1f, 0.24f, 0.8f}, kVoid) +
               Torus(0.24f, 0.07f, kGlow, 10).At(0, 0.13f, 0);
  for (int i = 0; i < 6; ++i) {
    // The remainder gives the column and the whole-number quotient the row, so six indices make a
    // grid of 3 by 2, which is then mirrored to the other side. Index 5 is at (0.6, 0, 0.3) before
    // the shift and at (1.38, 0, 0.15) after it, inside the desk's half width of 1.6.
    desk += Post(0.11f, 0.18f, Motley(i), 6).At(Vec3(i % 3, 0, i / 3) * 0.3f).At(0.78f, 0, -0.15f).Paired();
  }
  // The desk is turned with its buttons already on it, so they lean with its surface.
  return Block({3, 1.25f, 0.9f}, kCobalt) + desk.Turned(-25, 0, 0).At(0, 1.42f, -0.15f);
}

Model PilotSeat() {
  return Pot(0.5f, 0.12f, 0.25f, kSlate) + Post(0.1f, 0.6f, kSlate, 6) +
         Block({1, 0.28f, 1}, kAmber, 0.12f).At(0, 0.55f, 0) +
         Block({1, 1.15f, 0.26f}, kAmber, 0.12f).At(0, 0.65f, 0.42f) +
         Block({0.18f, 0.4f, 0.8f}, kSnow).At(0.55f, 0.7f, 0).Paired();
}

Model SleepPod() {
  return Block({2.9f, 0.7f, 1.4f}, kSnow, 0.2f) +
         Capsule(0.58f, 2.6f, kSky, 12).Turned(0, 0, 90).At(0, 0.75f, 0) +
         Hoop(0.58f, 0.14f, kAmber).Turned(0, 90, 0).At(0.65f, 0.75f, 0).Paired() +
         Plate(0.3f, 0.12f, kLeaf).Repeated(3, {0.42f, 0, 0}).At(-0.42f, 0.35f, -0.7f);
}

Model Screens() {
  Model bars = Framed({2.2f, 1.4f}, kSlate, kVoid);
  for (int i = 0; i < 5; ++i) {
    // i * 3 % 5 runs through 0, 3, 1, 4 and 2, so the bars get five different heights in uneven
    // order: 0.3, 0.75, 0.45, 0.9 and 0.6. Bar 3, the tallest, is the rose one.
    const float height = 0.3f + 0.15f * static_cast<float>(i * 3 % 5);
    // Grounded puts the feet of all the bars at one level; a plate is otherwise centred, and bars
    // of different heights would not line up.
    bars += Plate(0.24f, height, i == 3 ? kRose : kGlow)
                .Grounded()
                .At(0.36f * static_cast<float>(i) - 0.72f, -0.46f, -0.1f);
  }
  return bars;
}

Model Robot() {
  const Model head = Block({0.9f, 0.62f, 0.7f}, kSnow, 0.14f) +
                     Plate(0.66f, 0.34f, kVoid).At(0, 0.32f, -0.34f) +
                     Disc(0.09f, kGlow).At(0.16f, 0.33f, -0.36f).Paired() + Post(0.03f, 0.95f, kSlate, 4) +
                     Blob(Vec3(0.1f), kCherry).At(0, 1, 0);
  const Model side = Block({0.3f, 0.36f, 0.9f}, kCoal, 0.13f).At(0.38f, 0, 0) +
                     Rod({0.45f, 0.95f, 0}, {0.75f, 0.7f, -0.25f}, 0.08f, kSlate) +
                     Blob(Vec3(0.14f), kSnow).At(0.77f, 0.68f, -0.28f);
  return Block({0.9f, 0.8f, 0.7f}, kCherry, 0.12f).At(0, 0.3f, 0) + Disc(0.17f, kLemon).At(0, 0.72f, -0.35f) +
         side.Paired() + head.At(0, 1.14f, 0);
}

Model AlienPlant() {
  const Model stalk =
      Rod({0.12f, 0.6f, 0}, {0.42f, 1.3f, 0}, 0.06f, kMint, 5) + Blob(Vec3(0.2f), kRose).At(0.44f, 1.4f, 0);
  return Pot(0.4f, 0.55f, 0.6f, kSnow) + Post(0.46f, 0.04f, kVoid).At(0, 0.58f, 0) + stalk.Around(3) +
         Fronds(0.8f, kPlum).At(0, 0.6f, 0) + Post(0.06f, 1.8f, kMint, 5) +
         Blob(Vec3(0.26f), kLemon).At(0, 1.9f, 0);
}

Model Astronaut() {
  const Model limbs = Capsule(0.22f, 1.1f, kSnow, 8).At(0.25f, 0.7f, 0) +
                      Block({0.44f, 0.26f, 0.6f}, kAmber).At(0.25f, 0.12f, -0.06f) +
                      Capsule(0.17f, 0.9f, kSnow, 8).Turned(0, 0, 20).At(0.62f, 1.4f, 0) +
                      Blob(Vec3(0.18f), kAmber).At(0.77f, 0.98f, 0);
  // The boots start at 0.12, on top of the plinth, and the visor reaches z = -0.56, past the
  // helmet's -0.5, so that it shows.
  return Post(0.75f, 0.12f, kSlate) + limbs.Paired() + Block({0.95f, 0.9f, 0.7f}, kSnow, 0.18f).At(0, 1, 0) +
         Plate(0.45f, 0.3f, kCobalt).At(0, 1.45f, -0.35f) + Sphere(0.5f, kSnow, 12).At(0, 2.25f, 0) +
         Blob({0.39f, 0.3f, 0.3f}, kVoid).At(0, 2.27f, -0.26f);
}

Model Hologram() {
  // The ring's profile returns to its first point to close. Its inner radius of 0.72 leaves 0.17
  // around the planet's 0.55.
  const Model planet =
      Sphere(0.55f, kAmber, 12) + Lathe({{1, 0}, {0.72f, 0.03f}, {0.72f, -0.03f}, {1, 0}}, kLemon, 18);
  return Pot(1, 0.75f, 0.45f, kSnow) + Post(0.62f, 0.48f, kGlow) +
         Rod({0.2f, 0.45f, 0}, {0.4f, 1.05f, 0}, 0.03f, kGlow, 4).Around(6) +
         planet.Turned(-8, 0, 14).At(0, 1.55f, 0);
}

Model Alien() {
  const Model head = Blob({0.36f, 0.32f, 0.32f}, kLeaf) +
                     Blob({0.14f, 0.14f, 0.08f}, kSnow).At(0, 0.06f, -0.28f) +
                     Blob(Vec3(0.07f), kCoal).At(0, 0.06f, -0.34f) +
                     (Rod({0.12f, 0.2f, 0}, {0.28f, 0.58f, 0}, 0.03f, kLeaf, 4) +
                      Blob(Vec3(0.08f), kLemon).At(0.28f, 0.6f, 0))
                         .Paired();
  // The lamps at radius 0.74 follow the saucer's upper slope, which is about 0.66 high there; a
  // new profile needs a new height for them.
  return Lathe({{0, 0.25f}, {0.5f, 0.3f}, {0.95f, 0.55f}, {0.45f, 0.8f}, {0, 0.8f}}, kPlum, 14) +
         Rod({0.4f, 0.4f, 0}, {0.62f, 0, 0}, 0.05f, kSteel, 4).Around(3) +
         Blob(Vec3(0.09f), kLemon).At(0.74f, 0.68f, 0).Around(8) + head.At(0, 1.05f, 0);
}

Model Rocket() {
  // The fins reach down to 0 and carry the rocket, whose body starts at 0.45.
  const Model fin = Prism({{0.4f, 1.3f}, {1, 0.6f}, {1, 0}, {0.35f, 0.5f}}, 0.12f, kCherry);
  // Both profiles meet at (0.5, 2.9), so the nose continues the body without a step. Turned by 30
  // degrees before Around(3), the fins stand at 30, 150 and 270 degrees and leave the front free
  // for the porthole.
  return Lathe({{0, 0.45f}, {0.42f, 0.45f}, {0.62f, 1.2f}, {0.64f, 2.1f}, {0.5f, 2.9f}}, kSnow, 14) +
         Lathe({{0.5f, 2.9f}, {0.3f, 3.45f}, {0, 3.9f}}, kCherry, 14) +
         Pot(0.4f, 0.25f, 0.35f, kSlate).At(0, 0.12f, 0) + fin.Turned(0, 30, 0).Around(3) +
         Porthole(0.26f, kBrass, kCobalt).Scaled({1, 1, 0.6f}).At(0, 2.1f, -0.62f);
}

}  // namespace

RoomDesign SpaceStation() {
  return {Shell,
          {{"Console", Console, {0.4f, 0, 3.3f}},
           {"PilotSeat", PilotSeat, {1.3f, 0, 1.6f}, -30},
           {"SleepPod", SleepPod, {-3.15f, 0, -2.2f}, kFromLeft},
           {"Screens", Screens, {-3.92f, 3.2f, 0}, kFromLeft},
           {"Robot", Robot, {0, 0, -3.2f}, -25},
           {"AlienPlant", AlienPlant, {-3.2f, 0, 0.4f}},
           {"Astronaut", Astronaut, {3.1f, 0, 3}, -40},
           {"Hologram", Hologram, {0.2f, 0, -0.6f}},
           {"Alien", Alien, {3, 0, -2}, -45},
           {"Rocket", Rocket, {-2.8f, 0, 2.8f}, -45}}};
}

}  // namespace content::rooms
