#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace engine {

/// Places the active children that have rectangles in rows, from the top left, once per frame before the
/// drawing. It keeps their sizes and centres each row. One column makes a list, a large count a single row.
class LayoutGroup final : public Component {
 public:
  static constexpr int kOneRow = 1000;

  int columns = 1;
  Vec2 spacing;
  Padding padding;
  float widestCell = 0;    ///< Unless 0, the children of a row share its width equally, up to this much each.
  bool fitHeight = false;  ///< Takes the height of its rows; otherwise they are centred in its own.

  /// For callers that need the places before the frame's layout.
  void Arrange();

 private:
  void OnEnable() override { Arrange(); }
  void OnLateFrame() override { Arrange(); }
};

}  // namespace engine
