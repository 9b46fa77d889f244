#pragma once

#include <array>
#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {
struct Lighting;
}

namespace engine::render {

class DrawList;

/// Pixel rows, counted from the bottom.
struct RowSpan {
  int first = 0;
  int count = 0;
};

/// Finds the rows in which a picture can differ from the one before. While the camera rests, the country
/// above and below the town does not, and need not be drawn again.
class ChangedRows {
 public:
  RowSpan Find(const DrawList& list, const Lighting& lighting, Color background, Vec2i size);

  /// Whether a box can show in those rows, of a picture that is `height` rows high, in the view of the
  /// last `Find`.
  bool Reaches(const Bounds& bounds, RowSpan rows, int height) const;

  /// The last picture is lost, so all of the next one counts as changed.
  void Forget() { ++epoch; }

 private:
  static constexpr int kBands = 64;
  using Signatures = std::array<std::uint64_t, kBands>;

  void Mark(const Bounds& bounds, std::uint64_t signature);

  /// The range of a box on the picture along one axis, from -1 to 1, for that row of the projection.
  Vec2 Projected(const Bounds& bounds, Vec4 toClip) const;

  Signatures bands{};  ///< For each band of rows, a sum over all that can show in it.
  Vec4 toClipX;
  Vec4 toClipY;
  Vec4 toClipW;
  std::uint64_t epoch = 1;
  std::uint64_t pictures = 0;
};

}  // namespace engine::render
