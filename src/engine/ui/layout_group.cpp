/*
 * Arranges children in three steps: gather them into rows, settle the sizes, then place the cells
 * from the top row down. The order matters, as centring needs the final row widths, the total
 * height and the group's own size.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

struct Row {
  std::vector<RectTransform*> cells;
  Vec2 size;
};

void ShareWidth(Row& row, float width, float gap, float widestCell) {
  const auto count = static_cast<float>(row.cells.size());
  // Three cells with a gap of 10 in a width of 320 get at most (320 + 10) / 3 - 10 = 100 each.
  const float share = std::min(widestCell, (width + gap) / count - gap);
  for (RectTransform* cell : row.cells) {
    if (cell->Size().x != share) cell->SetSize({share, cell->Size().y});
  }
  row.size.x = (share + gap) * count - gap;
}

}  // namespace

void LayoutGroup::Arrange() {
  std::vector<Row> rows;
  for (const engine::Transform* child : Transform().Children()) {
    const SceneObject& object = child->Object();
    if (!object.ActiveSelf() || !object.HasRect()) continue;
    // An inner group may change its own height, which is read as the cell's size below.
    if (const auto inner = object.GetComponent<LayoutGroup>()) inner->Arrange();
    // Starting at minus one gap leaves gaps just between cells: two of 50 with a gap of 10 give
    // -10 + 60 + 60 = 110.
    if (rows.empty() || std::ssize(rows.back().cells) >= columns) rows.push_back({.size = {-spacing.x, 0}});
    Row& row = rows.back();
    const Vec2 size = row.cells.emplace_back(&object.RectTransform())->Size();
    row.size = {row.size.x + spacing.x + size.x, std::max(row.size.y, size.y)};
  }

  float height = rows.empty() ? 0 : -spacing.y;
  for (const Row& row : rows) height += row.size.y + spacing.y;
  engine::RectTransform& own = RectTransform();
  if (widestCell > 0) {
    for (Row& row : rows) ShareWidth(row, own.Size().x - padding.left - padding.right, spacing.x, widestCell);
  }
  if (fitHeight) own.SetSize({own.Size().x, height + padding.top + padding.bottom});

  const Vec2 center =
      own.LocalRect().Center() + Vec2(padding.left - padding.right, padding.bottom - padding.top) / 2.f;
  float top = center.y + height / 2;
  for (const Row& row : rows) {
    float left = center.x - row.size.x / 2;
    for (engine::RectTransform* cell : row.cells) {
      const Vec2 corner{left, top - (row.size.y + cell->Size().y) / 2};
      // The corner is the lower left one, while the position is that of the pivot.
      cell->SetLocalPosition({corner + cell->Size() * cell->Pivot(), cell->LocalPosition().z});
      left += cell->Size().x + spacing.x;
    }
    top -= row.size.y + spacing.y;
  }
}

}  // namespace engine
