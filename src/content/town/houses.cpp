/*
 * Lays the houses and work buildings by chaining mason calls from the ground up. A call that lays
 * a part returns a mason standing on top of it, so walls lead to a roof and the roof to what sits
 * on it. Offsets are in blocks from the middle of the footprint, and the front lies towards -z.
 * Callbacks choose the brick for a spot in the wall; the rest is placed by measure so that parts
 * touch.
 */
#include "content/town/blueprints.h"

namespace content::town::blueprint {

using enum PieceShape;

void Cottage(const Mason& mason, Vec3i size) {
  constexpr float kPitch = 0.85f;
  const Mason ridge = mason.Storeys(size).GableRoof(size.x, size.z, kPitch);
  // At z 0.45 the slope lies 0.45 * 0.85 = 0.38 below the ridge, so a chimney that starts 0.5
  // below it has the middle of its foot sunk into the roof.
  ridge.At(size.x / 2.f - 0.7f, -0.5f, 0.45f).Put(Block, kBrick, {0.5f, 1.2f, 0.5f});
}

void Barn(const Mason& mason, Vec3i size) {
  const Palette& colors = mason.palette;
  const Mason eaves = mason.Walls(size, [&](Spot spot) -> Brick {
    if (spot.IsEntrance()) return {BarnDoor, colors.wall};
    const bool glazed = spot.course == size.y - 1 && spot.FromCorner() % 2 == 1;
    return {glazed ? Window : Block, colors.wall};
  });
  // The quarter turn runs the ridge from front to back, and width and depth are swapped so that
  // the roof still fits the walls.
  const Mason ridge = eaves.Turned(90).GableRoof(size.z, size.x, 0.7f);
  ridge.Up(-0.1f).Put(Block, colors.trim, {0.7f, 0.7f, 0.7f}).Put(Spire, colors.roof, {1.1f, 0.6f, 1.1f});
}

void Shop(const Mason& mason, Vec3i size) {
  const Palette& colors = mason.palette;
  const Mason upstairs = mason.Walls({size.x, 1, size.z}, [&](Spot spot) {
    return Brick{spot.IsEntrance() ? Door : Glazing, colors.trim};
  });
  // The awning is 0.7 deep, so a middle 0.35 in front of the wall brings its back edge flush with
  // it.
  upstairs.At(0, -0.1f, -size.z / 2.f - 0.35f).Row(size.x, [&](const Mason& block, int) {
    block.Put(Awning, colors.roof, {1, 0.4f, 0.7f});
  });
  // A shop one block high has no courses left here: Storeys then lays nothing and the roof slab
  // rests on the shop front.
  const Mason roof =
      upstairs.Storeys({size.x, size.y - 1, size.z}).Slab(size.x + 0.3f, size.z + 0.3f, 0.25f, colors.roof);
  roof.At(0, 0, 0.3f - size.z / 2.f).Put(Block, colors.trim, {size.x * 0.7f, 0.7f, 0.25f});
  roof.At(size.x / 5.f, 0, size.z / 5.f).Put(Drum, kChalk, {0.7f, 0.45f, 0.7f});
}

void Villa(const Mason& mason, Vec3i size) {
  const Palette& colors = mason.palette;
  mason.Storeys(size).HipRoof(size.x + 1, size.z + 1, 0.65f, colors.roof);
  const Mason porch = mason.At(0, 0, -size.z / 2.f - 0.45f);
  for (const float x : {-0.85f, 0.85f}) porch.At(x, 0, -0.2f).Put(Column, colors.trim, {0.45f, 1.1f, 0.45f});
  // Its base is at 1.1, the height of the columns, and its depth of 0.9 around a middle 0.45 out
  // makes it meet the front wall.
  porch.Up(1.1f).Put(Slope, colors.roof, {2.3f, 0.4f, 0.9f});
}

void Church(const Mason& mason, Vec3i size) {
  const Palette& colors = mason.palette;
  // The nave moves one block back to make room for the belfry, which is two deep and centred on
  // the old front line, so its back meets the nave's front.
  mason.At(0, 0, 1).Storeys(size).Turned(90).GableRoof(size.z, size.x, 1);
  // At pitch 1 the nave's roof rises by half its width, so the belfry walls reach about the ridge:
  // a nave 6 wide and 3 high gives 3 + 3 = 6 courses.
  const int courses = size.y + size.x / 2;
  const Mason belfry = mason.At(0, 0, -size.z / 2.f).Storeys({2, courses, 2});
  const Mason tip =
      belfry.Put(Clock, colors.trim, {1.8f, 1.6f, 1.8f}).Put(Spire, colors.roof, {2.3f, 2.6f, 2.3f});
  tip.Up(-0.3f).Put(Block, kGold, {0.2f, 1.3f, 0.2f});
  tip.Up(0.45f).Put(Block, kGold, {0.8f, 0.2f, 0.18f});
}

void Factory(const Mason& mason, Vec3i size) {
  const Palette& colors = mason.palette;
  const Mason roof = mason.Walls(size, [&](Spot spot) -> Brick {
    if (spot.IsEntrance()) return {BarnDoor, kIron};
    return {spot.course % 2 == 1 && !spot.IsCorner() ? Glazing : Block, colors.wall};
  });
  // Teeth are about two blocks wide and stretch to fill the roof: a width of 7 gives 3 teeth of
  // 2.33. BuildingEntry::Validate demands a width of at least 2, which gives at least one tooth.
  const int teeth = size.x / 2;
  const float tooth = static_cast<float>(size.x) / teeth;
  for (int i = 0; i < teeth; ++i) {
    roof.At((i + 0.5f) * tooth - size.x / 2.f, 0, 0).Turned(90).Row(size.z, [&](const Mason& block, int) {
      block.Put(Slope, colors.roof, {1, 1, tooth});
    });
  }
  // The chimneys stand on the ground behind the back wall, two blocks apart from the +x end, and
  // every second one is a course shorter.
  for (int i = 0; i < (teeth + 1) / 2; ++i) {
    mason.At(size.x / 2.f - 0.7f - 2 * i, 0, size.z / 2.f + 0.55f)
        .Stack(Drum, kBrick, kChalk, size.y + 3 - i % 2, {1.2f, 1.15f, 1.2f})
        .Put(Drum, kIron, {1.4f, 0.35f, 1.4f});
  }
}

void Skyscraper(const Mason& mason, Vec3i size) {
  const Palette& colors = mason.palette;
  const auto tier = [&](const Mason& floor, Vec3i tierSize, bool lobby) {
    const Mason top = floor.Walls(tierSize, [&](Spot spot) -> Brick {
      if (lobby && spot.course == 0) return {spot.IsEntrance() ? Door : Window, colors.trim};
      return {Glazing, spot.course % 4 == 0 ? colors.trim : colors.wall};
    });
    return top.Slab(tierSize.x + 0.25f, tierSize.z + 0.25f, 0.3f, colors.roof);
  };
  // The upper tier is a block narrower both ways, so a tower with a side of 2 goes without.
  // Otherwise it takes a third of the height, rounded down: 10 courses split into 7 and 3.
  const int upper = std::min(size.x, size.z) > 2 ? size.y / 3 : 0;
  Mason roof = tier(mason, {size.x, size.y - upper, size.z}, true);
  if (upper > 0) roof = tier(roof, {size.x - 1, upper, size.z - 1}, false);
  roof.Put(Block, colors.trim, {1.1f, 0.6f, 1.1f}).Put(Cone, kChalk, {0.4f, 1.6f, 0.4f});
}

}  // namespace content::town::blueprint
