/*
 * Lays the pieces of seven large buildings, each by a function that takes a mason at the middle of
 * the site and a size. Operations such as Put and Walls answer a mason on top of what they laid,
 * so a chained call builds upwards, while using the same mason again builds from the same level.
 * The building functions return nothing; their pieces go into the list that all copies of the
 * mason share.
 */
#include "content/town/blueprints.h"

namespace content::town::blueprint {
namespace {

using enum PieceShape;

Mason Battlements(const Mason& mason, int width, int depth) {
  return mason.Walls({width, 1, depth}, [&](Spot) { return Brick{Battlement, mason.palette.trim}; });
}

/// A square tower with a walk on top.
Mason Keep(const Mason& mason, Vec3i size) {
  const Mason top = mason.Storeys(size);
  Battlements(top, size.x, size.z);
  // Starts from `top` again, level with the feet of the battlements, and is two blocks narrower to
  // fit inside their ring.
  return top.Slab(size.x - 2, size.z - 2, 0.3f, mason.palette.wall);
}

}  // namespace

void Castle(const Mason& mason, Vec3i size) {
  const Palette& colors = mason.palette;
  const Mason walk = mason.Walls(size, [&](Spot spot) -> Brick {
    // An even front gets two doors: at length 10 the indices 4 and 5 both lie (10 - 1) / 2 = 4
    // from a corner. At length 11 only index 5 matches.
    if (spot.IsEntrance()) return {Door, colors.trim};
    return {Block, colors.wall.Shaded((spot.index + spot.course) % 2 ? 0.93f : 1)};
  });
  Battlements(walk, size.x, size.z);

  const float turret = size.x >= 11 ? 3 : 2;
  mason.Corners(size.x - 0.6f, size.z - 0.6f, [&](const Mason& corner) {
    corner.Shaft(turret, turret, size.y + 2, colors.wall, colors.wall)
        .Put(Drum, colors.trim, {turret + 0.7f, 0.4f, turret + 0.7f})
        .Put(Cone, colors.roof, {turret + 0.9f, turret + 0.2f, turret + 0.9f});
  });

  // Half the shorter side, rounded down, so a castle less than 6 blocks across gets no keep.
  const int keep = std::min(size.x, size.z) / 2;
  if (keep < 3) return;
  // A causeway ties the keep to the gate.
  const int gap = (size.z - keep - 1) / 2;
  // The turn makes the row run along z. In an 11 by 11 castle the keep is 5 and the gap 2, so the
  // steps reach from z = -4.5, the inside of the front wall, to -2.5, the front of the keep.
  mason.At(0, 0, -(keep + gap) / 2.f).Turned(90).Row(gap, [&](const Mason& step, int) {
    step.Put(Block, colors.trim, {1, 0.25f, 1.4f});
  });
  const float crown = keep - 1.6f;
  Keep(mason, {keep, size.y * 2 + 1, keep})
      .Shaft(crown, crown, 2, colors.wall, colors.wall)
      .Round(crown + 0.7f, crown + 0.7f, SlicesFor(crown), ConeSlice, colors.roof)
      .Pennant(kGold);
}

void Pyramid(const Mason& mason, Vec3i size) {
  const Palette& colors = mason.palette;
  Mason top = mason;
  Vec3i course{size.x, 1, size.z};
  // Each ring is one block narrower than the last, half a block on every side. A small base ends
  // the loop before size.y courses are laid.
  for (int step = 0; step < size.y && std::min(course.x, course.z) >= 2; ++step, course -= Vec3i(1, 0, 1)) {
    top.Around(course.x, course.z, [&](const Mason& block, Spot spot) {
      // At length 2 the corner block also passes the middle test, so corners are ruled out first.
      const bool stairs = !spot.IsCorner() && spot.FromCorner() == (spot.length - 1) / 2;
      block.Put(Block, stairs ? colors.trim : colors.wall.Shaded(step % 2 ? 0.92f : 1), {1, 0.75f, 1});
    });
    top = top.Up(0.75f);
  }
  // `course` is now the ring that was not laid. A base of 9 with 5 courses leaves 4, so the cap is
  // 4.6 wide on a top ring of 5.
  const float cap = std::min(course.x, course.z) + 0.6f;
  top.Put(Spire, colors.roof, {course.x + 0.6f, cap * 0.8f, course.z + 0.6f});
}

void Pagoda(const Mason& mason, Vec3i size) {
  const Palette& colors = mason.palette;
  Mason floor = mason;
  for (int storey = 0; storey < size.y; ++storey) {
    const int width = std::max(2, size.x - storey);
    const Mason eaves = floor.Walls({width, 2, width}, [&](Spot spot) -> Brick {
      // Courses count from 0 again in every storey, hence the test for the lowest one. The door
      // comes before the corner test because at width 2 every block is a corner.
      if (storey == 0 && spot.IsEntrance()) return {Door, colors.wall};
      if (spot.IsCorner()) return {width == 2 ? CornerWindow : Block, colors.trim};
      return {spot.course == 0 || width < 4 ? Window : Block, colors.wall};
    });
    if (storey + 1 == size.y) {
      eaves.HipRoof(width + 1, width + 1, 0.7f, colors.roof).Up(-0.3f).Put(Onion, kGold, {0.7f, 1.6f, 0.7f});
    } else {
      // Only one ring of roof, as the next storey stands on the slab inside it.
      eaves.Up(-0.05f).HipRoof(width + 1, width + 1, 0.55f, colors.roof, 1);
      floor = eaves.Slab(width, width, 0.25f, colors.roof);
    }
  }
}

void Gate(const Mason& mason, Vec3i size) {
  constexpr int kBay = 3;
  const Palette& colors = mason.palette;
  const int bays = std::max(1, (size.x - 1) / kBay);
  // Bays share their pillars, so the width is rounded down to a multiple of 3 plus 1: size.x = 9
  // gives 2 bays, 7 blocks and pillars at 0, 3 and 6.
  const int width = bays * kBay + 1;
  mason.Turned(90).Row(size.z, [&](const Mason& across, int layer) {
    across.Turned(-90).Row(width, [&](const Mason& foot, int index) {
      if (index % kBay == 0) foot.Stack(Block, colors.wall, colors.wall.Shaded(0.92f), size.y + 1);
      if (index % kBay == 1) {
        foot.At(0.5f, 0, 0).Put(Block, colors.trim, {kBay - 1, 0.15f, 1});
        // Centred between two pillars. Its top is at size.y - 0.3 + 1.3 = size.y + 1, level with
        // theirs.
        foot.At(0.5f, size.y - 0.3f, 0).Put(Arch, colors.wall, {kBay - 1, 1.3f, 1});
      }
      const Mason top = foot.Up(size.y + 1).Put(Block, colors.trim, {1, 0.5f, 1});
      top.Turned(layer * 2 < size.z ? 180 : 0).Put(Battlement, colors.wall, {1, 0.8f, 1});
    });
  });
  for (const float end : {-1.f, 1.f}) mason.At(end * (width - 1) / 2, size.y + 2, 0).Pennant(colors.roof);
}

void Temple(const Mason& mason, Vec3i size) {
  const Palette& colors = mason.palette;
  const Mason floor = mason.Slab(size.x + 1.2f, size.z + 1.2f, 0.5f, colors.trim);
  floor.Around(size.x, size.z, [&](const Mason& foot, Spot spot) {
    // Counting from the nearer corner keeps the sides symmetrical: length 7 has columns at 0, 2, 4
    // and 6, length 6 at 0, 2, 3 and 5.
    if (spot.FromCorner() % 2 == 1) return;
    foot.Stack(Drum, colors.wall, colors.wall, size.y - 1, {0.78f, 1, 0.78f}).Put(Column, colors.wall);
  });
  if (std::min(size.x, size.z) >= 7) floor.Storeys({size.x - 4, size.y, size.z - 4});
  const Mason lintels = floor.Up(size.y);
  lintels.Around(size.x, size.z, [&](const Mason& block, Spot) {
    block.Put(Block, colors.trim, {1, 0.5f, 1});
  });
  // The turn puts the ridge along z and a gable over the front, which is why width and depth
  // change places.
  lintels.Up(0.5f).Turned(90).GableRoof(size.z, size.x, 0.45f);
}

void Palace(const Mason& mason, Vec3i size) {
  const Palette& colors = mason.palette;
  const Mason roof = mason.Storeys(size).Slab(size.x + 0.3f, size.z + 0.3f, 0.3f, colors.trim);
  const float dome = std::min(size.x, size.z) * 0.6f;
  roof.Round(dome, 1.2f, SlicesFor(dome), WindowSlice, colors.wall)
      .Round(dome + 0.5f, dome * 0.6f, SlicesFor(dome), DomeSlice, colors.roof)
      .Up(-0.15f)
      .Put(Onion, kGold, {0.7f, 1.3f, 0.7f});
  mason.Corners(size.x + 0.3f, size.z + 0.3f, [&](const Mason& corner) {
    corner.Stack(Drum, colors.wall, colors.wall.Shaded(0.93f), size.y + 2, {1.15f, 1, 1.15f})
        .Put(Drum, colors.trim, {1.6f, 0.3f, 1.6f})
        .Put(Onion, colors.roof, {1.6f, 1.9f, 1.6f});
  });
}

void Arena(const Mason& mason, Vec3i size) {
  const Palette& colors = mason.palette;
  constexpr int kNarrowest = 7;  // Any less leaves no room for the stands.
  const int width = std::max(size.x, kNarrowest);
  const float radius = width / 2.f;
  const int bays = width * 4 / 3;
  // The side of a regular polygon for each unit of its inner radius, so that flat bays close the
  // ring. Width 12 gives 16 bays, each 6 * 0.398 = 2.39 wide.
  const float perRadius = 2 * std::tan(engine::kPi / bays);
  const float bay = radius * perRadius;
  for (int i = 0; i < bays; ++i) {
    const Mason spoke = mason.Turned(360.f * i / bays);
    // The rear half stands a storey higher, so that the stands show from the front.
    const int storeys = size.y + (std::abs(i - bays / 2) < bays / 4 ? 1 : 0);
    // Neighbouring boxes overlap towards the centre; the extra 0.01 on odd bays keeps their tops
    // from flickering in one plane.
    Mason floor = spoke.At(0, 0, 0.5f - radius).Put(Block, colors.trim, {bay, 0.3f + 0.01f * (i % 2), 1});
    for (int storey = 0; storey < storeys; ++storey) {
      for (const float side : {-1.f, 1.f})
        floor.At(side * (bay / 2 - 0.2f), 0, 0).Put(Block, colors.wall, {0.4f, 1, 1});
      floor = floor.Up(1).Put(Arch, storey % 2 ? colors.wall : Mix(colors.wall, colors.trim, 0.3f),
                              {bay, 0.9f, 1});
    }
    if (i % 2 == 0) floor.Pennant(colors.roof);
    for (int row = 1; row <= 2; ++row) {
      // Two rows step down towards the middle, 4 tiers and then 2, each as wide as the polygon is
      // at its own radius.
      spoke.At(0, 0, 0.5f + row - radius)
          .Stack(Block, colors.wall, i % 2 ? colors.roof : colors.trim, 2 * (3 - row),
                 {(radius - row) * perRadius, 0.45f + 0.01f * (i % 2), 1});
    }
  }
}

}  // namespace content::town::blueprint
