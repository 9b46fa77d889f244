/*
 * Finds where an object appears on the screen and cuts an enlarged picture around it. DrawnArea
 * takes interface elements from their rectangle and other objects from the projected bounds of
 * their renderers. Framed then works on a finished picture, with an area whose y axis points up.
 */
#include "playtest/framing.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

// The rectangle encloses the projected box, not the shape itself, so it can be larger than what is
// seen. Without a main camera or an enabled renderer there is none.
std::optional<engine::Rect> SeenArea(const engine::SceneObject& object) {
  const auto camera = engine::Camera::Main();
  if (!camera) return std::nullopt;
  std::optional<engine::Bounds> world;
  for (const auto& renderer : object.GetComponentsInChildren<engine::Renderer>()) {
    if (!renderer->Enabled()) continue;
    // The first renderer sets the box. Starting from an empty one would pull the origin into it.
    if (world) {
      world->Enclose(renderer->Bounds());
    } else {
      world = renderer->Bounds();
    }
  }
  if (!world) return std::nullopt;
  engine::Vec2 low(std::numeric_limits<float>::max());
  engine::Vec2 high(std::numeric_limits<float>::lowest());
  // Each bit of the number picks the far or near end of one axis: corner 5 is binary 101, so
  // greatest x, least y, greatest z.
  for (int corner = 0; corner < 8; ++corner) {
    const engine::Vec3 point((corner & 1) ? world->max.x : world->min.x,
                             (corner & 2) ? world->max.y : world->min.y,
                             (corner & 4) ? world->max.z : world->min.z);
    const engine::Vec2 pixel(camera->WorldToScreenPoint(point));
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  return engine::Rect::MinMax(low, high);
}

}  // namespace

std::optional<engine::Rect> DrawnArea(const engine::SceneObject& object) {
  if (!object.ActiveInHierarchy()) return std::nullopt;
  if (object.HasRect()) return engine::ui::ScreenRect(object.RectTransform());
  return SeenArea(object);
}

engine::Rect DrawnArea(std::string_view name) {
  // Several objects may share the name. The first that has an area counts.
  for (const auto& object : AllNamed(name)) {
    if (const auto area = DrawnArea(*object)) return *area;
  }
  throw Failure(fmt::format("{} is not drawn", name));
}

platform::Picture Framed(const platform::Picture& picture, engine::Rect area) {
  // Twice the area, so that its surroundings show, and no less than the smallest frame.
  const engine::Vec2 size = glm::max(area.Size() * 2.f, engine::Vec2(kSmallestFrame));
  const engine::Vec2 center = area.Center();
  // Rows of the picture run from the top; the area's from the bottom.
  const int left = std::clamp(static_cast<int>(center.x - size.x / 2), 0, picture.width - 1);
  const int right = std::clamp(static_cast<int>(center.x + size.x / 2), left + 1, picture.width);
  // Flips the y axis. In a picture 1170 high, a frame 200 high centred at 1000 runs from row 70 to
  // row 270. The limits leave at least one row even if the area is off the screen.
  const int top =
      std::clamp(static_cast<int>(picture.height - (center.y + size.y / 2)), 0, picture.height - 1);
  const int bottom =
      std::clamp(static_cast<int>(picture.height - (center.y - size.y / 2)), top + 1, picture.height);
  // A whole factor, rounded up, so the longer side reaches at least kFramedSize. A frame that is
  // already larger keeps its size.
  const int factor = std::max(
      1, (kFramedSize + std::max(right - left, bottom - top) - 1) / std::max(right - left, bottom - top));

  platform::Picture framed{(right - left) * factor, (bottom - top) * factor, {}};
  framed.rgba.resize(static_cast<std::size_t>(framed.width) * framed.height * 4);
  for (int row = 0; row < framed.height; ++row) {
    for (int column = 0; column < framed.width; ++column) {
      // Whole-number division repeats each source pixel as a square block: with a factor of 3,
      // rows 0 to 2 all come from `top`.
      const std::size_t from =
          (static_cast<std::size_t>(top + row / factor) * picture.width + left + column / factor) * 4;
      const std::size_t to = (static_cast<std::size_t>(row) * framed.width + column) * 4;
      std::copy_n(picture.rgba.begin() + from, 4, framed.rgba.begin() + to);
    }
  }
  return framed;
}

}  // namespace playtest
