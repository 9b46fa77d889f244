#pragma once

#include <functional>
#include <vector>

#include "content/town/piece.h"
#include "content/town/theme.h"

namespace content::town {

using engine::Color;
using engine::Vec3;
using engine::Vec3i;

/// A block's place in a rectangular wall.
struct Spot {
  int side;    ///< 0 is the front; then left, back and right.
  int index;   ///< From the side's left end, as seen from outside. The right end belongs to the next side.
  int length;  ///< Of the side, both ends counted.
  int course = 0;  ///< From the bottom.

  bool IsCorner() const { return index == 0; }
  int FromCorner() const { return std::min(index, length - 1 - index); }
  bool IsEntrance() const { return side == 0 && course == 0 && FromCorner() == (length - 1) / 2; }
};

struct Brick {
  PieceShape shape;
  Color color;
};

/// Lays pieces, measuring in blocks from where it stands; the front is at -z. Copies that stand elsewhere add
/// to the same building. Whatever is laid is centred on the mason and rises from its feet, and the operations
/// answer a mason who stands on top of it.
class Mason {
 public:
  Mason(std::vector<Piece>& pieces, const Palette& palette) : palette(palette), pieces(&pieces) {}

  Palette palette;

  Mason At(float x, float y, float z) const;
  Mason Up(float height) const { return At(0, height, 0); }
  Mason Turned(float x, float y, float z) const;
  Mason Turned(float degrees) const { return Turned(0, degrees, 0); }

  Mason Put(PieceShape shape, Color color, Vec3 size = Vec3(1)) const;

  /// `count` pieces on top of each other, in two colours by turns.
  Mason Stack(PieceShape shape, Color even, Color odd, int count, Vec3 size = Vec3(1)) const;

  /// Calls `lay` for each block around a rectangle, with a mason whose front is that block's outside.
  void Around(int width, int depth, const std::function<void(const Mason&, Spot)>& lay) const;

  /// Calls `lay` at the four corners of a rectangle.
  void Corners(float width, float depth, const std::function<void(const Mason&)>& lay) const;

  /// Calls `lay` at `count` points one block apart along x.
  void Row(int count, const std::function<void(const Mason&, int)>& lay) const;

  /// Hollow walls of the bricks that `choose` gives.
  Mason Walls(Vec3i size, const std::function<Brick(Spot)>& choose) const;

  /// Walls with windows and, when they stand on the ground, a door.
  Mason Storeys(Vec3i size) const;

  /// A floor or a flat roof, of plates about two blocks wide.
  Mason Slab(float width, float depth, float thickness, Color color) const;

  /// With its ridge along x. `pitch` is the rise for each block of run.
  Mason GableRoof(int width, int depth, float pitch) const;

  /// Slopes on all four sides, closing in by at most `rings` blocks.
  Mason HipRoof(int width, int depth, float pitch, Color color, int rings = 100) const;

  /// One round course of slices. `choose` gets their index, from the front.
  Mason Round(float diameter, float height, int slices, const std::function<Brick(int)>& choose) const;
  Mason Round(float diameter, float height, int slices, PieceShape shape, Color color) const;

  /// Round courses that narrow from one diameter to another, with windows and, on the ground, a door.
  Mason Shaft(float bottom, float top, int courses, Color even, Color odd) const;

  Mason Pennant(Color color) const { return Up(-0.2f).Put(PieceShape::Flag, color, {1.2f, 1.4f, 0.25f}); }

 private:
  bool OnGround() const { return origin.y == 0; }

  std::vector<Piece>* pieces;
  Vec3 origin;
  engine::Quat facing;
};

/// How many slices make a round course of about block-wide pieces.
int SlicesFor(float diameter);

}  // namespace content::town
