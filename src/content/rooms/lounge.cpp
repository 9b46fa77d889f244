/*
 * Models a lounge from the shared parts of joinery.h. As in the other rooms, builders without
 * arguments make the shell and furnishings around their own origins, and Lounge gives each its
 * place. Some builders only fix the arguments of a shared part, because the list takes functions
 * rather than finished models. The coffee table's place depends on the rug's thickness, and the
 * painting hangs in line with the fireplace.
 */
#include "content/rooms/joinery.h"

namespace content::rooms {
namespace {

Model Shell() {
  constexpr Color kPaper = Color::Hex(0xFFE0AE);
  const Model stripes =
      Plate(0.4f, kWallHeight, kPaper.Shaded(0.94f)).Repeated(10, {0.8f, 0, 0}).At(-3.6f, 0, 0.02f);
  // Two folds for one side, hung before the window; pairing adds the other side.
  const Model curtain = Post(0.15f, 2.3f, kCherry, 6).Repeated(2, {0.24f, 0, 0}).At(0.95f, -1.15f, -0.22f);
  const Model window = Window({2, 1.9f}, kSnow, kSky) + curtain.Paired() +
                       Rod({-1.45f, 1.2f, -0.22f}, {1.45f, 1.2f, -0.22f}, 0.07f, kWalnut);
  return Planks(kOak) + Walls(kPaper, kCream) + OnBothWalls(stripes, kWallHeight / 2) +
         OnLeftWall(window, -0.3f, 2.95f);
}

Model Couch() {
  const Model pillow = BevelledBox({0.6f, 0.6f, 0.24f}, kBrass, 0.11f).Turned(18, 25, 10);
  // The seat's surface is at 0.55 + 0.3 = 0.85, so a pillow centred at 1.15 leans just above it.
  return Sofa(3.5f, kMint.Shaded(0.88f), kMint) + pillow.At(1.05f, 1.15f, -0.05f).Paired();
}

Model Rug() { return RoundRug(2.2f, kCherry, kCream); }

Model CoffeeTable() {
  const Model teapot = Blob({0.3f, 0.25f, 0.3f}, kCobalt).Grounded() +
                       Blob(Vec3(0.07f), kSnow).At(0, 0.54f, 0) +
                       Rod({0.2f, 0.2f, 0}, {0.48f, 0.45f, 0}, 0.06f, kCobalt) +
                       Hoop(0.14f, 0.07f, kCobalt).At(-0.33f, 0.28f, 0);
  const Model cup = Post(0.2f, 0.03f, kSnow) + Pot(0.09f, 0.14f, 0.2f, kSnow);
  return Table({2.1f, 0.8f, 1.2f}, kCream, kWalnut) +
         (teapot + cup.At(0.68f, 0, -0.2f).Paired()).At(0, 0.8f, 0);
}

Model FloorLamp() {
  return Pot(0.42f, 0.15f, 0.18f, kWalnut) + Post(0.06f, 2.4f, kBrass, 6) +
         Pot(0.62f, 0.34f, 0.75f, kLemon).At(0, 2.3f, 0) + Post(0.64f, 0.08f, kAmber).At(0, 2.26f, 0);
}

Model Fireplace() {
  const Model log = Rod({-0.55f, 0.28f, -0.6f}, {0.55f, 0.28f, -0.5f}, 0.13f, kWalnut);
  // Four blocks of 0.38 from y = 0.1 end at 1.62, just inside the beam that starts at 1.6. The
  // beam's width, 2.56, is twice the pier's outer edge, 0.98 + 0.3.
  const Model pier =
      Block({0.6f, 0.38f, 0.9f}, kClay, 0.05f).Repeated(4, {0, 0.38f, 0}).At(0.98f, 0.1f, -0.05f);
  return Block({2.8f, 0.14f, 1.4f}, kSteel).At(0, 0, -0.25f) +
         Slab({1.6f, 1.6f, 0.4f}, kCoal).At(0, 0, 0.2f) + pier.Paired() +
         Block({2.56f, 0.3f, 0.9f}, kClay).At(0, 1.6f, -0.05f) +
         Block({2.9f, 0.18f, 1.05f}, kCream).At(0, 1.88f, -0.1f) + log + Flame(1.1f).At(0, 0.3f, -0.4f) +
         Flame(0.7f).At(0.35f, 0.3f, -0.45f).Paired() + Candle(0.35f).At(1.2f, 2.05f, -0.2f).Paired();
}

Model Painting() {
  // The layers lie before the frame's inside, which ends at z = -0.09. That inside is 1.62 wide,
  // so the left hill, reaching -0.8, just clears the rim at -0.81.
  const Model view = Gable({1.1f, 0.7f, 0.04f}, kPine).At(-0.25f, -0.15f, -0.1f) +
                     Gable({0.9f, 0.45f, 0.04f}, kLeaf).At(0.33f, -0.28f, -0.12f) +
                     Disc(0.16f, kLemon).At(0.45f, 0.25f, -0.08f);
  return Framed({1.9f, 1.3f}, kBrass, kSky) + view;
}

Model Shelves() { return Bookcase(2, 4, kWalnut); }

Model Palm() { return PottedPalm(kCobalt); }

// At this width Sofa makes a single seat.
Model Armchair() { return Sofa(1.8f, kAmber, kBrass); }

Model CatBasket() {
  return Torus(0.62f, 0.3f, kRose).Grounded() + Post(0.6f, 0.12f, kCream) + Cat(kSlate).At(0, 0.1f, 0) +
         Sphere(0.22f, kPlum, 8).Grounded().At(1, 0, -0.3f);
}

}  // namespace

RoomDesign Lounge() {
  return {Shell,
          {{"Couch", Couch, {-3.1f, 0, -0.3f}, kFromLeft},
           {"Rug", Rug, {0.1f, 0, -0.4f}},
           {"CoffeeTable", CoffeeTable, {-0.3f, 0.06f, -0.5f}, kFromLeft},
           {"Fireplace", Fireplace, {0.7f, 0, 3.55f}},
           {"FloorLamp", FloorLamp, {-3.3f, 0, -3.1f}},
           {"Bookcase", Shelves, {-2.6f, 0, 3.5f}},
           {"Painting", Painting, {0.7f, 3.3f, 3.92f}},
           {"Armchair", Armchair, {2.9f, 0, -0.3f}, 8},
           {"Palm", Palm, {3.2f, 0, 3.1f}},
           {"Cat", CatBasket, {0.4f, 0, -3.1f}, -45}}};
}

}  // namespace content::rooms
