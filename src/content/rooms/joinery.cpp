/*
 * Makes the shared parts of the rooms by combining primitive shapes with moves, turns and copies.
 * Simple shapes are grounded or turned to face -z first, and furniture, small things, floors and
 * walls are then put together from them. The order of the chained calls matters, since a turn or
 * scale after a move also acts on the offset. Where surfaces meet, parts overlap or differ
 * slightly in height, so that no gap opens and the upper colour shows.
 */
#include "content/rooms/joinery.h"

#include <array>
#include <cmath>

namespace content::rooms {

Color Motley(int index) {
  constexpr std::array kColors{kCherry, kBrass, kCobalt, kLeaf, kRose, kMint, kPlum};
  // The colours repeat after seven: index 9 gives 9 % 7 = 2, kCobalt. The unsigned cast keeps even
  // a negative index inside the array.
  return kColors[static_cast<std::size_t>(index) % kColors.size()];
}

Model Block(Vec3 size, Color color, float bevel) { return BevelledBox(size, color, bevel).Grounded(); }

Model Slab(Vec3 size, Color color) { return Box(size, color).Grounded(); }

Model Post(float radius, float height, Color color, int sides) {
  return Cylinder(radius, height, color, sides).Grounded();
}

Model Pot(float bottomRadius, float topRadius, float height, Color color) {
  return Taper(bottomRadius, topRadius, height, color, 12).Grounded();
}

Model Spike(float radius, float height, Color color) { return Cone(radius, height, color).Grounded(); }

// A unit sphere scaled to its radii. Only radii.x picks the detail, so {0.29, 0.36, 0.29} gets the
// coarser sphere.
Model Blob(Vec3 radii, Color color) { return Sphere(1, color, radii.x < 0.3f ? 6 : 10).Scaled(radii); }

Model Plate(float width, float height, Color color) { return Box({width, height, 0.06f}, color); }

Model Disc(float radius, Color color, float depth) {
  // The cylinder stands along y; the quarter turn points its flat face at -z. It stays centred, so
  // half the depth lies behind its position.
  return Cylinder(radius, depth, color, radius < 0.2f ? 8 : 16).Turned(90, 0, 0);
}

Model Hoop(float radius, float thickness, Color color) {
  return Torus(radius, thickness, color, 14).Turned(90, 0, 0);
}

Model FivePointStar(float radius, Color color) {
  std::vector<Vec2> outline;
  for (int corner = 0; corner < 10; ++corner) {
    const float angle = engine::kPi * static_cast<float>(corner) / 5;
    // Corners come every 36 degrees from the top, alternately on the full radius and at 0.48 of
    // it. With radius 0.2, corner 0 is (0, 0.2) and corner 1 lies 0.096 out.
    outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * radius * (corner % 2 == 0 ? 1 : 0.48f));
  }
  return Prism(outline, 0.06f, color);
}

Model Framed(Vec2 size, Color frame, Color inside) {
  // The rim is 0.14 wide, so both sizes must exceed 0.28. The inside ends at z = -0.09, slightly
  // before the frame's front at -0.07.
  return Box({size, 0.14f}, frame) + Plate(size.x - 0.28f, size.y - 0.28f, inside).At(0, 0, -0.06f);
}

Model Window(Vec2 size, Color frame, Color outside) {
  return Framed(size, frame, outside) +
         (Plate(0.1f, size.y, frame) + Plate(size.x, 0.1f, frame)).At(0, 0, -0.13f) +
         Box({size.x + 0.3f, 0.14f, 0.5f}, frame).At(0, -size.y / 2, -0.05f);
}

Model Porthole(float radius, Color frame, Color outside) {
  return Disc(radius, outside) + Hoop(radius, 0.26f, frame);
}

Model Table(Vec3 size, Color top, Color legs) {
  // This is the front leg on one side; it is paired across x and the pair repeated at the back.
  // For a depth of 1.1 the legs stand at z = -0.35 and 0.35. They run 0.02 into the top, whose
  // surface lies exactly at size.y, where callers can put things down.
  const Model leg = Slab({0.2f, size.y - 0.18f, 0.2f}, legs).At(size.x / 2 - 0.2f, 0, 0.2f - size.z / 2);
  return leg.Paired().Repeated(2, {0, 0, size.z - 0.4f}) +
         Block({size.x, 0.2f, size.z}, top).At(0, size.y - 0.2f, 0);
}

Model Stool(float height, Color seat, Color legs) {
  return Rod({0.42f, 0, 0}, {0.22f, height - 0.1f, 0}, 0.07f, legs).Around(3) +
         Post(0.45f, 0.2f, seat).At(0, height - 0.2f, 0);
}

Model Sofa(float width, Color color, Color cushions) {
  // The width must be at least 1.5, since a smaller one gives no seats to divide by. A width of
  // 3.5 gives 2 seats of (3.5 - 0.8) / 2 = 1.35, and 1.8 gives one seat of 1.
  const int seats = static_cast<int>(width / 1.5f);
  const float seat = (width - 0.8f) / static_cast<float>(seats);
  const Model padding = Block({seat, 0.3f, 1.15f}, cushions, 0.12f).At(0, 0.55f, -0.15f) +
                        Block({seat, 0.85f, 0.3f}, cushions, 0.12f).At(0, 0.85f, 0.28f);
  return Table({width, 0.58f, 1.4f}, color, kWalnut) +
         Slab({width - 0.1f, 0.25f, 1.3f}, color).At(0, 0.18f, 0) +
         Block({width - 0.2f, 1.4f, 0.35f}, color, 0.14f).At(0, 0.2f, 0.55f) +
         Block({0.45f, 0.95f, 1.5f}, color, 0.16f).At(width / 2 - 0.2f, 0.18f, 0).Paired() +
         padding.Repeated(seats, {seat, 0, 0}).At(0.4f + (seat - width) / 2, 0, 0);
}

// The top ends 0.06 above size.y, so callers who need an exact working height must take that off.
// There must be at least one door. Four doors on a width of 4 have a pitch of 1 and stand at -1.5,
// -0.5, 0.5 and 1.5.
Model Cupboard(Vec3 size, int doors, Color color, Color top) {
  const float pitch = size.x / static_cast<float>(doors);
  const Model door = Plate(pitch - 0.16f, size.y - 0.45f, color.Shaded(1.12f)) +
                     Box({0.3f, 0.08f, 0.2f}, kBrass).At(0, size.y / 2 - 0.45f, 0);
  return Slab(size, color) + Block({size.x + 0.1f, 0.16f, size.z + 0.14f}, top).At(0, size.y - 0.1f, 0) +
         door.Repeated(doors, {pitch, 0, 0}).At((pitch - size.x) / 2, size.y / 2 - 0.03f, -size.z / 2);
}

Model Bookcase(float width, int shelves, Color wood) {
  constexpr float kPitch = 0.9f;
  const float height = kPitch * static_cast<float>(shelves);
  Model bookcase = Slab({width, height, 0.1f}, wood.Shaded(0.7f)).At(0, 0, 0.3f) +
                   Slab({0.14f, height, 0.74f}, wood).At(width / 2, 0, 0).Paired() +
                   Slab({width + 0.2f, 0.14f, 0.8f}, wood).Repeated(shelves + 1, {0, kPitch, 0});
  for (int shelf = 0; shelf < shelves; ++shelf) {
    // Odd shelves get one book fewer, so the rows end unevenly: a width of 2 gives 6 and 5 books.
    // The tallest book, 0.66, fits the 0.76 between boards.
    const Model row = Books(static_cast<int>(width / 0.26f) - 1 - shelf % 2, 3 * shelf);
    bookcase += row.At(0.25f - width / 2, 0.14f + kPitch * static_cast<float>(shelf), -0.1f);
  }
  return bookcase;
}

// Each smaller disc is 0.015 higher than the one around it, so the ring shows only between 0.7 and
// 0.84 of the radius.
Model RoundRug(float radius, Color color, Color ring) {
  return Post(radius, 0.04f, color, 24) + Post(radius * 0.84f, 0.055f, ring, 24) +
         Post(radius * 0.7f, 0.07f, color, 24);
}

Model Barrel(Color wood) {
  return Lathe({{0, 0}, {0.48f, 0}, {0.62f, 0.45f}, {0.62f, 0.95f}, {0.48f, 1.4f}, {0, 1.4f}}, wood, 12) +
         Post(0.64f, 0.12f, kCoal).At(0, 0.34f, 0).Repeated(2, {0, 0.6f, 0}) +
         Post(0.4f, 1.42f, wood.Shaded(0.8f));
}

Model Books(int count, int firstColor) {
  Model books;
  for (int i = 0; i < count; ++i) {
    // Heights vary in a fixed cycle, so a row looks the same each time: from firstColor 0 they run
    // 0.5, 0.66, 0.58. A count of zero or less gives an empty model.
    const float height = 0.5f + 0.08f * static_cast<float>((2 * i + firstColor) % 3);
    books += Slab({0.23f, height, 0.48f}, Motley(firstColor + i)).At(0.26f * static_cast<float>(i), 0, 0);
  }
  return books;
}

Model Fronds(float length, Color color) {
  // Grounding puts the leaf's base at the origin before the final scaling, so it is as long as
  // asked and the turns below tilt it about its base.
  const Model leaf = Sphere(0.5f, color, 6).Scaled({0.42f, 1, 0.1f}).Grounded().Scaled(length);
  return leaf.Turned(62, 0, 0).Around(5) + leaf.Turned(26, 30, 0).Around(3);
}

Model PottedPalm(Color pot) {
  return Pot(0.36f, 0.5f, 0.7f, pot) + Post(0.55f, 0.16f, pot).At(0, 0.6f, 0) +
         Post(0.44f, 0.08f, kWalnut).At(0, 0.7f, 0) + Post(0.09f, 1.5f, kWalnut, 6) +
         Fronds(0.8f, kPine).At(0, 0.75f, 0) + Fronds(1.15f, kLeaf).At(0, 1.45f, 0);
}

Model Flower(float height, Color color) {
  // The bloom is made lying flat, then tilted towards the front and set on the stem.
  const Model bloom = Post(0.13f, 0.06f, color, 6).At(0.17f, 0, 0).Around(5) + Dome(0.12f, kLemon, 5);
  return Post(0.04f, height, kPine, 4) + bloom.Turned(-40, -35, 0).At(0, height, 0) +
         Box({0.36f, 0.05f, 0.14f}, kLeaf).At(0.15f, 0, 0).Turned(0, 0, 35).At(0, height * 0.3f, 0).Paired();
}

Model Flame(float height) {
  const auto tongue = [](Color color) {
    return Lathe({{0, 0}, {0.26f, 0.12f}, {0.3f, 0.35f}, {0.16f, 0.68f}, {0, 1}}, color, 7);
  };
  // The profile is 1 high, so the scale is the flame's height. The inner tongue is moved forward
  // far enough to break through the outer one and be seen.
  return (tongue(kAmber) + tongue(kLemon).Scaled(0.62f).At(0.06f, 0.04f, -0.16f)).Scaled(height);
}

Model Candle(float height) { return Post(0.1f, height, kCream, 6) + Flame(0.34f).At(0, height, 0); }

Model Bottle(Color color) {
  return Lathe({{0, 0}, {0.2f, 0}, {0.24f, 0.26f}, {0.08f, 0.46f}, {0.08f, 0.62f}}, color, 8) +
         Post(0.09f, 0.12f, kOak, 6).At(0, 0.6f, 0);
}

Model Eyes(float apart, float radius) { return Sphere(radius, kCoal, 6).At(apart / 2, 0, 0).Paired(); }

Model Cat(Color fur) {
  const Model head = Blob({0.38f, 0.32f, 0.32f}, fur) + Spike(0.15f, 0.3f, fur).At(0.21f, 0.18f, 0).Paired() +
                     Blob({0.07f, 0.08f, 0.05f}, kLeaf).At(0.14f, 0.06f, -0.28f).Paired() +
                     Blob({0.14f, 0.09f, 0.08f}, kSnow).At(0, -0.1f, -0.28f);
  return Blob({0.38f, 0.46f, 0.4f}, fur).Grounded() + head.At(0, 1, -0.12f) +
         Blob(Vec3(0.13f), kSnow).At(0.15f, 0.1f, -0.34f).Paired() +
         Rod({0.2f, 0.12f, 0.2f}, {0.62f, 0.2f, 0.2f}, 0.08f, fur) +
         Rod({0.6f, 0.16f, 0.2f}, {0.72f, 0.75f, 0.2f}, 0.08f, fur);
}

Model Planks(Color color) {
  constexpr int kCount = 10;
  constexpr float kWidth = 2 * kHalfWidth / kCount;
  // The darker sheet just below the planks shows through the gaps of 0.05 as seams.
  Model floor = Tile(Vec2(2 * kHalfWidth), color.Shaded(0.78f)).At(0, -0.02f, 0);
  for (int i = 0; i < kCount; ++i) {
    // Each row is two planks meeting at a joint. The factor runs 0, 3, 2, 1 and repeats, giving
    // joints at -2.5, 2.6, 0.9 and -0.8, so neighbouring rows do not line up.
    const float joint = 1.7f * static_cast<float>(i * 3 % 4) - 2.5f;
    const float z = kWidth * (static_cast<float>(i) + 0.5f) - kHalfWidth;
    for (const int side : {-1, 1}) {
      const float end = kHalfWidth * static_cast<float>(side);
      const Color shade = color.Shaded(0.94f + 0.04f * static_cast<float>((i + side + 1) % 3));
      floor += Tile({std::abs(end - joint) - 0.05f, kWidth - 0.05f}, shade).At((end + joint) / 2, 0, z);
    }
  }
  return floor;
}

Model Chequers(Color light, Color dark, int across) {
  const float size = 2 * kHalfWidth / static_cast<float>(across);
  Model floor;
  for (int row = 0; row < across; ++row) {
    for (int column = 0; column < across; ++column) {
      floor += Tile(Vec2(size), (row + column) % 2 == 0 ? light : dark).At(Vec3(column, 0, row) * size);
    }
  }
  // Tiles were laid from the origin towards +x and +z; this centres the floor on it.
  return floor.At(size / 2 - kHalfWidth, 0, size / 2 - kHalfWidth);
}

Model Walls(Color color, Color trim) {
  constexpr float kThickness = 0.3f;
  constexpr float kLength = 2 * kHalfWidth + kThickness;
  // The inner face lies exactly at kHalfWidth. The extra length is pushed towards -x to fill the
  // corner between the walls.
  const Model wall = (Slab({kLength, kWallHeight, kThickness}, color) +
                      Block({kLength + 0.1f, 0.2f, kThickness + 0.14f}, trim, 0.05f).At(0, kWallHeight, 0) +
                      Slab({kLength + 0.02f, 0.3f, kThickness + 0.18f}, trim))
                         .At(-kThickness / 2, 0, kHalfWidth + kThickness / 2);
  // The copy is mirrored before it is turned, because a turn alone would put the extra length at
  // the end away from the corner. The base ends at y = -0.04, clear of the floor.
  return wall + wall.Scaled({-1, 1, 1}).Turned(0, kFromLeft, 0) +
         Block({kLength + 0.24f, 0.42f, kLength + 0.24f}, trim, 0.1f)
             .At(-kThickness / 2, -0.46f, kThickness / 2);
}

// The model's middle lies on the wall's face, so only what reaches towards -z is seen.
Model OnBackWall(const Model& model, float x, float y) { return model.At(x, y, kHalfWidth); }

Model OnLeftWall(const Model& model, float z, float y) {
  // The turn carries x to z and the back wall to the left one, so a larger z lies nearer the
  // corner.
  return OnBackWall(model, z, y).Turned(0, kFromLeft, 0);
}

Model OnBothWalls(const Model& model, float y) { return OnBackWall(model, 0, y) + OnLeftWall(model, 0, y); }

}  // namespace content::rooms
