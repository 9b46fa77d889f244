/*
 * Lays the pieces of towers and other tall or round buildings from the ground upwards. Each
 * function gets a Mason at the building's origin and a size that sets its width and height. Calls
 * such as Round and Put lay pieces and return a Mason on top of them, so a chain of calls is a
 * stack. The Mason passed in stays on the ground, ready for parts that start there again. The
 * front is -z, where sails and doors go.
 */
#include "content/town/blueprints.h"

namespace content::town::blueprint {

using enum PieceShape;

void Tower(const Mason& mason, Vec3i size) {
  const Palette& colors = mason.palette;
  const float width = size.x;
  const int slices = SlicesFor(width);
  mason.Shaft(width, width, size.y, colors.wall, colors.wall.Shaded(0.93f))
      .Round(width + 0.6f, 0.9f, slices, WindowSlice, colors.trim)
      .Round(width + 0.9f, width * 1.1f, slices, ConeSlice, colors.roof)
      .Pennant(kGold);
}

void Windmill(const Mason& mason, Vec3i size) {
  const Palette& colors = mason.palette;
  const float width = size.x;
  const float neck = width * 0.75f;
  const Mason top = mason.Shaft(width, neck, size.y, colors.wall, colors.wall);
  top.Round(neck + 0.5f, neck * 0.7f, SlicesFor(width), DomeSlice, colors.roof);

  // A turn of -90 about x points this Mason's up at -z, so going up from here means going
  // forwards.
  const Mason axle = top.Up(0.25f).Turned(-90, 0, 0);
  const float reach = width / 2 + 0.3f;
  // The axle ends 0.25 beyond the plane of the sails. For a width of 4, neck is 3 and reach 2.3:
  // it starts at 0.75, is 1.8 long and ends at 2.55.
  axle.Up(neck / 4).Put(Drum, kTimber, {0.6f, reach - neck / 4 + 0.25f, 0.6f});
  // The height limits the sails too, so those of a low mill stay shorter than its shaft: 4 wide
  // and 5 high gives min(4, 4.4) = 4.
  const float length = std::min(size.y * 0.8f, width * 1.1f);
  for (const float degrees : {40.f, 130.f, 220.f, 310.f}) {
    top.At(0, 0.25f, -reach)
        .Turned(0, 0, degrees)
        .At(length * 0.14f, 0.1f, 0)
        .Put(Sail, kChalk, {length * 0.36f, length, 0.16f});
  }
}

void Lighthouse(const Mason& mason, Vec3i size) {
  const Palette& colors = mason.palette;
  const float width = size.x;
  const float neck = width * 0.62f;
  mason.Shaft(width, neck, size.y, colors.roof, colors.wall)
      .Round(neck + 1.1f, 0.35f, SlicesFor(width), Slice, kIron)
      .Put(Lantern, kIron, {neck, 1.4f, neck})
      .Put(Cone, colors.roof, {neck + 0.5f, 1.1f, neck + 0.5f});
}

void Silo(const Mason& mason, Vec3i size) {
  const Palette& colors = mason.palette;
  const float width = size.x;
  const int slices = SlicesFor(width);
  Mason top = mason;
  for (int course = 0; course < size.y; ++course) {
    // Courses 1, 4, 7 and so on get the trim, so the lowest course is plain wall.
    top = top.Round(width, 1, slices, Slice, course % 3 == 1 ? colors.trim : colors.wall);
  }
  top.Round(width + 0.2f, width / 2, slices, DomeSlice, colors.roof);
}

void WaterTower(const Mason& mason, Vec3i size) {
  const Palette& colors = mason.palette;
  const float width = size.x;
  const float stance = width * 0.62f;
  mason.Corners(stance, stance, [&](const Mason& foot) {
    foot.Stack(Block, kTimber, kTimber, size.y, {0.4f, 1, 0.4f});
  });
  for (const float turn : {0.f, 90.f, 180.f, 270.f}) {
    for (const float height : {0.f, size.y / 2.f}) {
      // The legs are 0.4 thick and stand stance apart, so a brace of stance - 0.4 just fills the
      // gap between two.
      mason.Turned(turn)
          .At(0, height, -stance / 2)
          .Put(Block, kTimber.Shaded(1.2f), {stance - 0.4f, 0.25f, 0.25f});
    }
  }
  const int slices = SlicesFor(width);
  // Laying the legs has not moved mason, so the tank has to be lifted over their size.y courses,
  // each 1 high.
  mason.Up(size.y)
      .Slab(width, width, 0.25f, kTimber)
      .Round(width, 1, slices, Slice, colors.wall)
      .Round(width, 1, slices, Slice, colors.trim)
      .Round(width + 0.5f, width * 0.4f, slices, ConeSlice, colors.roof);
}

void Igloo(const Mason& mason, Vec3i size) {
  const Palette& colors = mason.palette;
  const float width = size.x;
  const int slices = SlicesFor(width);
  Mason top = mason;
  for (int course = 0; course < size.y; ++course) {
    top = top.Round(width, 0.6f, slices, [&](int slice) {
      // Adding the course shifts the pattern by one slice per layer, so that the two shades
      // alternate upwards as well as around.
      return Brick{Slice, (slice + course) % 2 ? colors.wall : Mix(colors.wall, colors.trim, 0.4f)};
    });
  }
  top.Round(width, width * 0.42f, slices, DomeSlice, colors.wall).Pennant(colors.roof);
  // Starts from mason again, since top is at the roof by now.
  mason.At(0, 0, -width / 2 - 0.2f).Put(Door, colors.trim, {1.3f, 1.2f, 1.2f});
}

void Rocket(const Mason& mason, Vec3i size) {
  const Palette& colors = mason.palette;
  const float width = size.x;
  const int slices = SlicesFor(width);
  for (const float turn : {45.f, 135.f, 225.f, 315.f}) {
    mason.Turned(turn)
        .At(0, 0, -width * 0.75f)
        .Put(Block, colors.roof, {0.4f, 1, width * 0.6f})
        .Put(Slope, colors.roof, {0.4f, width, width * 0.6f});
  }
  Mason top = mason.Put(Drum, kIron, {width * 0.9f, 1, width * 0.9f});
  for (int course = 0; course < size.y; ++course) {
    // Widest at half height, taken at the middle of each course. With 5 courses, course 0 gets 1 +
    // 0.14 * sin(18 degrees) = 1.04 and course 2 the full 1.14.
    const float swell = 1 + 0.14f * std::sin(engine::kPi * (course + 0.5f) / size.y);
    top = top.Round(width * swell, 1, slices, [&](int slice) {
      // Every other slice of the second course from the top; a rocket of one course has none.
      const bool porthole = course == size.y - 2 && slice % 2 == 0;
      return Brick{porthole ? WindowSlice : Slice, course % 4 == 0 ? colors.trim : colors.wall};
    });
  }
  top.Round(width, width * 1.1f, slices, ConeSlice, colors.roof);
}

void ClockTower(const Mason& mason, Vec3i size) {
  const Palette& colors = mason.palette;
  // The clock is square, so the shorter side decides: on a 4 by 3 tower it is 3 wide.
  const float width = std::min(size.x, size.z);
  mason.Storeys(size)
      .Slab(size.x + 0.5f, size.z + 0.5f, 0.3f, colors.trim)
      .Put(Clock, colors.wall, {width, width * 0.9f, width})
      .Put(Spire, colors.roof, {width + 0.6f, width, width + 0.6f})
      .Pennant(kGold);
}

}  // namespace content::town::blueprint
