#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector.h"

namespace engine::ui {

/// Hands out rectangles of a square sheet, each as low as it will lie on those before it.
class SkylinePacker {
 public:
  explicit SkylinePacker(int side);

  /// The corner of a free rectangle of that size; empty when there is no room.
  std::optional<Vec2i> Take(Vec2i size);

  void Clear();

 private:
  int side;
  std::vector<int> heights;  ///< How much of each column is taken.
};

}  // namespace engine::ui
