/*
 * Keeps a root screen canvas fitted in front of its camera, when created, when enabled and at each
 * `OnLateFrame`, and converts between pixels and element space. Enabled canvases share a list,
 * from which one without a camera borrows another's. The conversions find an element's view
 * through `ui::Placement`.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/enabled_list.h"
#include "engine/ui/placement.h"

namespace engine {
namespace {

/// World units between a camera and its canvases, which leaves room for what stands out from them.
constexpr float kDistance = 100;

/// The height of a canvas that has no camera to fit, in world units.
constexpr float kDefaultHeight = 10;

Ref<Camera> AnyCanvasCamera() {
  for (const Canvas* canvas : ui::EnabledList<Canvas>::All()) {
    if (canvas->space == Canvas::Space::Screen && canvas->camera) return canvas->camera;
  }
  return {};
}

Mat4 WorldToPixels(const Transform& element) {
  const ui::Placement placement = ui::Placement::Of(element.Object());
  if (!placement.IsOnScreenCanvas())
    throw std::logic_error('"' + element.Object().Name() + "\" is on no canvas");
  return placement.worldToPixels;
}

}  // namespace

const Canvas& Canvas::Root() const {
  const auto parent = Transform().Parent();
  const auto above = parent ? parent->Object().GetComponentInParents<Canvas>() : nullptr;
  return above ? above->Root() : *this;
}

Rect Canvas::PixelRect() {
  const ScreenInfo screen = CurrentScreen();
  // At least one pixel each way, so that the scale factor is never zero when sizes are divided by
  // it.
  return Rect::MinMax({}, glm::max(Vec2(screen.width, screen.height), 1.f));
}

float Canvas::ScaleFactor() {
  const Vec2 ratio = PixelRect().Size() / kReferenceSize;
  // The smaller ratio lets the whole reference size fit: 1080 by 2400 pixels give ratios 1 and
  // 1.25, so the factor is 1 and the canvas is 2400 units high.
  return std::min(ratio.x, ratio.y);
}

void Canvas::OnCreate() { FitScreen(); }

void Canvas::OnEnable() {
  ui::EnabledList<Canvas>::Add(*this);
  FitScreen();
}

void Canvas::OnDisable() { ui::EnabledList<Canvas>::Remove(*this); }

void Canvas::OnLateFrame() { FitScreen(); }

void Canvas::FitScreen() {
  if (space != Space::Screen || &Root() != this) return;
  // The borrowed camera is stored, so another is looked for only once this reference is empty.
  if (!camera) camera = AnyCanvasCamera();

  const Vec2 size = PixelRect().Size() / ScaleFactor();
  // Makes the canvas as high as the camera's view: with an orthographic size of 5 and 1920 units,
  // a unit is 10/1920 of a world unit.
  const Vec3 scale((camera ? 2 * camera->orthographicSize : kDefaultHeight) / size.y);
  const Quat rotation = camera ? camera->Transform().Rotation() : Quat();
  const Vec3 position = (camera ? camera->Transform().Position() : Vec3()) + rotation * kForward * kDistance;

  // Each setter would make the whole interface compute its matrices anew.
  engine::RectTransform& rect = RectTransform();
  if (rect.Size() != size) rect.SetSize(size);
  if (rect.LocalScale() != scale) rect.SetLocalScale(scale);
  if (rect.Rotation() != rotation) rect.SetRotation(rotation);
  if (rect.Position() != position) rect.SetPosition(position);
}

Vec2 ui::ScreenToLocal(const Transform& element, Vec2 pixel) {
  // When no point of the plane is found for the pixel, the result is the element's origin.
  return PlaneView(WorldToPixels(element), element).ToLocal(pixel).value_or(Vec2());
}

Vec2 ui::WorldToScreen(const Transform& element, Vec3 point) {
  return WorldToPixels(element) * Vec4(point, 1);
}

Rect ui::ScreenRect(const RectTransform& element) {
  return PlaneView(WorldToPixels(element), element).Cover(element.LocalRect());
}

}  // namespace engine
