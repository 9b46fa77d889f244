/*
 * Tracks the filled height of each 8-pixel column and puts a rectangle where the highest column
 * beneath it is lowest, leftmost among equals.
 */
#include "engine/ui/skyline_packer.h"

#include <algorithm>
#include <span>

namespace engine::ui {
namespace {

constexpr int kColumnWidth = 8;

}  // namespace

SkylinePacker::SkylinePacker(int side) : side(side), heights(static_cast<std::size_t>(side / kColumnWidth)) {}

std::optional<Vec2i> SkylinePacker::Take(Vec2i size) {
  const auto columns = static_cast<std::size_t>((size.x + kColumnWidth - 1) / kColumnWidth);
  std::size_t bestColumn = 0;
  int lowest = side;
  for (std::size_t column = 0; column + columns <= heights.size(); ++column) {
    // The floor is at least as high as its first column, so this start cannot win.
    if (heights[column] >= lowest) continue;
    const int floor = std::ranges::max(std::span(heights).subspan(column, columns));
    if (floor < lowest) {
      lowest = floor;
      bestColumn = column;
    }
  }
  if (lowest + size.y > side) return std::nullopt;
  // Gaps below the rectangle count as taken from here on.
  std::ranges::fill(std::span(heights).subspan(bestColumn, columns), lowest + size.y);
  return Vec2i(bestColumn * kColumnWidth, lowest);
}

void SkylinePacker::Clear() { std::ranges::fill(heights, 0); }

}  // namespace engine::ui
