/*
 * Stacks shelves upwards and fills each from left to right; a rectangle goes on the first shelf of
 * exactly its rounded height with enough width left.
 */
#include "engine/ui/shelf_packer.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace engine::ui {
namespace {

/// Rounded up by at most a quarter, so that few heights occur.
int ShelfHeight(int height) {
  // A height of 37 has a step of 32 / 4 = 8 and becomes 40.
  const int step = std::max(4, static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 4);
  return (height + step - 1) / step * step;
}

}  // namespace

std::optional<Vec2i> ShelfPacker::Take(Vec2i size) {
  const int height = ShelfHeight(size.y);
  auto shelf = std::ranges::find_if(
      shelves, [&](const Shelf& open) { return open.height == height && open.free.x + size.x <= side; });
  if (shelf == shelves.end()) {
    const int top = shelves.empty() ? 0 : shelves.back().free.y + shelves.back().height;
    // Refused before a shelf is added, so a failed call changes nothing.
    if (top + height > side || size.x > side) return std::nullopt;
    shelf = shelves.insert(shelves.end(), {{0, top}, height});
  }
  return std::exchange(shelf->free, shelf->free + Vec2i(size.x, 0));
}

}  // namespace engine::ui
