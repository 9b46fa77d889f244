#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector.h"

namespace engine::ui {

/// Hands out rectangles of a square sheet, in rows of similar height.
class ShelfPacker {
 public:
  explicit ShelfPacker(int side) : side(side) {}

  /// The corner of a free rectangle of that size; empty when there is no room.
  std::optional<Vec2i> Take(Vec2i size);

  void Clear() { shelves.clear(); }

 private:
  struct Shelf {
    Vec2i free;  ///< Where its next rectangle goes.
    int height = 0;
  };

  int side;
  std::vector<Shelf> shelves;
};

}  // namespace engine::ui
