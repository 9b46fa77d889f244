/*
 * Lays pieces from a movable cursor: a mason has an origin, a facing, a palette and a list of
 * pieces that its copies share. Moving and turning return a changed copy, and laying appends to
 * the list and returns a mason on top of what was laid, so calls chain upwards. Put is where
 * pieces are added; walls, slabs, roofs and round shafts are built from it. The origin is the
 * middle of a part's base.
 */
#include "content/town/mason.h"

#include <algorithm>
#include <cmath>

namespace content::town {

using enum PieceShape;

Mason Mason::At(float x, float y, float z) const {
  Mason moved = *this;
  // The offset follows the facing, so At after Turned moves along the turned axes, and the order
  // of the two matters.
  moved.origin += facing * Vec3(x, y, z);
  return moved;
}

Mason Mason::Turned(float x, float y, float z) const {
  Mason turned = *this;
  turned.facing *= engine::Euler({x, y, z});
  return turned;
}

Mason Mason::Put(PieceShape shape, Color color, Vec3 size) const {
  // A piece is stored by its middle, hence the step up by half its height.
  pieces->push_back({shape, color, Up(size.y / 2).origin, facing, size, {}});
  return Up(size.y);
}

Mason Mason::Stack(PieceShape shape, Color even, Color odd, int count, Vec3 size) const {
  Mason top = *this;
  for (int i = 0; i < count; ++i) top = top.Put(shape, i % 2 ? odd : even, size);
  return top;
}

void Mason::Around(int width, int depth, const std::function<void(const Mason&, Spot)>& lay) const {
  for (int side = 0; side < 4; ++side) {
    const int length = side % 2 ? depth : width;
    const int across = side % 2 ? width : depth;
    Turned(90.f * side).At(0, 0, (1 - across) / 2.f).Row(length, [&](const Mason& block, int index) {
      // A side leaves its last block to the neighbouring side, whose first it is, so no corner is
      // laid twice: 4 by 3 gives 3 + 2 + 3 + 2 = 10 blocks.
      if (index < length - 1) lay(block, {side, index, length});
    });
  }
}

void Mason::Corners(float width, float depth, const std::function<void(const Mason&)>& lay) const {
  for (const float x : {-width / 2, width / 2}) {
    for (const float z : {-depth / 2, depth / 2}) lay(At(x, 0, z));
  }
}

void Mason::Row(int count, const std::function<void(const Mason&, int)>& lay) const {
  // Centred on the origin: three blocks stand at -1, 0 and 1, and two at -0.5 and 0.5.
  for (int i = 0; i < count; ++i) lay(At(i - (count - 1) / 2.f, 0, 0), i);
}

Mason Mason::Walls(Vec3i size, const std::function<Brick(Spot)>& choose) const {
  for (int course = 0; course < size.y; ++course) {
    Up(course).Around(size.x, size.z, [&](const Mason& block, Spot spot) {
      spot.course = course;
      const Brick brick = choose(spot);
      block.Put(brick.shape, brick.color);
    });
  }
  return Up(size.y);
}

Mason Mason::Storeys(Vec3i size) const {
  const bool narrow = std::min(size.x, size.z) == 2;
  return Walls(size, [&](Spot spot) -> Brick {
    if (spot.IsEntrance() && OnGround()) return {Door, palette.wall};
    // Up to three courses all may have windows; taller walls have them in every second course.
    const bool glazed = size.y <= 3 || spot.course % 2 == 1;
    if (spot.IsCorner() && narrow) return {glazed ? CornerWindow : Block, palette.wall};
    if (spot.IsCorner()) return {Block, Mix(palette.wall, palette.trim, spot.course % 2 ? 0.15f : 0.5f)};
    return {glazed && spot.FromCorner() % 2 == 1 ? Window : Block, palette.wall};
  });
}

Mason Mason::Slab(float width, float depth, float thickness, Color color) const {
  // Plates are about two blocks wide and stretched to fit: a width of 5.3 gives 3 plates of 1.77.
  // At least one is laid, which also keeps the division below from zero.
  const int columns = std::max(1, static_cast<int>(std::round(width / 2)));
  const int rows = std::max(1, static_cast<int>(std::round(depth / 2)));
  const Vec3 plate{width / columns, thickness, depth / rows};
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) {
      At((column + 0.5f) * plate.x - width / 2, 0, (row + 0.5f) * plate.z - depth / 2)
          .Put(Block, color, plate);
    }
  }
  return Up(thickness);
}

Mason Mason::GableRoof(int width, int depth, float pitch) const {
  constexpr float kEaves = 0.28f;
  constexpr float kThickness = 0.2f;
  const float run = depth / 2.f;
  const float rise = run * pitch;
  const int rows = (depth + 1) / 2;
  const float angle = std::atan(pitch);
  // Long enough for the two sides to close over the ridge.
  const float overlap = kThickness * std::min(pitch, 1 / pitch);
  // With depth 4 and pitch 1 a side is 2.28 / cos 45° + 0.2 = 3.42 long, in two rows of 1.71. The
  // pitch must be above zero, as its inverse is used.
  const Vec3 tile{(width + 2 * kEaves) / width, kThickness,
                  ((run + kEaves) / std::cos(angle) + overlap) / rows};
  for (const float turn : {0.f, 180.f}) {
    const Mason side = Turned(turn);
    // Two slopes back to back, one from each turn, close the triangle at either end.
    for (const float end : {-1.f, 1.f}) {
      side.At(end * (width - 1) / 2, 0, -run / 2).Put(Slope, palette.wall, {1, rise, run});
    }
    // Tiles are laid from the ridge downwards in a frame tilted by the pitch; the first row starts
    // a little past the ridge.
    const Mason ridge = side.Up(rise).Turned(-glm::degrees(angle), 0, 0);
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < width; ++column) {
        ridge.At((column - (width - 1) / 2.f) * tile.x, 0, overlap - (row + 0.5f) * tile.z)
            .Put(Shingle, palette.roof, tile);
      }
    }
  }
  return Up(rise);
}

Mason Mason::HipRoof(int width, int depth, float pitch, Color color, int rings) const {
  // Both sides shrink by 2 a ring, so the shorter one ends at 0 or 1: 5 by 4 goes to 3 by 2 and
  // stops, while 5 by 5 ends in a single spire. `rings` can stop it sooner and leave a flat top.
  if (rings == 0 || std::min(width, depth) == 0) return *this;
  if (std::min(width, depth) == 1) {
    Turned(width < depth ? 90 : 0).Row(std::max(width, depth), [&](const Mason& block, int) {
      block.Put(Spire, color, {1, pitch / 2, 1});
    });
    return Up(pitch / 2);
  }
  Around(width, depth, [&](const Mason& block, Spot spot) {
    block.Put(spot.IsCorner() ? Hip : Slope, color.Shaded(rings % 2 ? 0.92f : 1), {1, pitch, 1});
  });
  return Up(pitch).HipRoof(width - 2, depth - 2, pitch, color, rings - 1);
}

Mason Mason::Round(float diameter, float height, int slices, const std::function<Brick(int)>& choose) const {
  // The tangent gives the side of a polygon drawn around the circle, so the outer edges of
  // neighbouring slices meet: diameter 4 in 10 slices gives 1.30. Slices reach from the centre to
  // the rim, with their middle a quarter of the diameter out.
  const Vec3 size{diameter * std::tan(engine::kPi / slices), height, diameter / 2};
  for (int i = 0; i < slices; ++i) {
    const Brick brick = choose(i);
    Turned(360.f * i / slices).At(0, 0, -diameter / 4).Put(brick.shape, brick.color, size);
  }
  return Up(height);
}

Mason Mason::Round(float diameter, float height, int slices, PieceShape shape, Color color) const {
  return Round(diameter, height, slices, [&](int) { return Brick{shape, color}; });
}

Mason Mason::Shaft(float bottom, float top, int courses, Color even, Color odd) const {
  for (int course = 0; course < courses; ++course) {
    // Runs from `bottom` in the first course to `top` in the last; a single course takes `bottom`.
    const float diameter = std::lerp(bottom, top, static_cast<float>(course) / std::max(1, courses - 1));
    // The slice count comes from the bottom for every course, so slices stay in line as the shaft
    // narrows.
    Up(course).Round(diameter, 1, SlicesFor(bottom), [&](int slice) -> Brick {
      const Color color = course % 2 ? odd : even;
      if (course == 0 && slice == 0 && OnGround()) return {DoorSlice, color};
      // Windows sit in odd courses and are staggered: even slices in course 1, odd ones in course
      // 3, even again in course 5.
      return {course % 2 == 1 && slice % 2 == course / 2 % 2 ? WindowSlice : Slice, color};
    });
  }
  return Up(courses);
}

// Always even, so that alternating slices match up all the way round, and at least 6: a diameter
// of 4 gives 2 * 5 = 10.
int SlicesFor(float diameter) { return 2 * std::max(3, static_cast<int>(std::round(diameter * 1.25f))); }

}  // namespace content::town
