/*
 * Works out where elements lie in pixels and what their ancestors impose on them. Placement::Of
 * recurses to the topmost object and lets the objects Enter on the way back down, so a nearer
 * canvas overrides the sorting order, while alpha and the flags accumulate. PlaneView maps between
 * an element's plane and pixels, which masks need here to narrow the clip.
 */
#include "engine/ui/placement.h"

#include <cmath>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"

namespace engine::ui {
namespace {

/// Square pixels per square unit, below which a plane counts as flat.
constexpr float kLeastArea = 1e-6f;

// Read from the right: world to the root's own space, then scaled, then shifted, so that the
// root's origin lands at the centre of the pixel rectangle.
Mat4 WorldToPixels(const Canvas& root) {
  return Compose({Canvas::PixelRect().Center(), 0}, {}, Vec3(Canvas::ScaleFactor())) *
         glm::inverse(root.Transform().Matrix());
}

// Outermost first, so that a plain comparison follows a walk of the scene: a parent at {0} comes
// before its child at {0, 1}, and that before {1}.
std::vector<int> SiblingIndices(const Transform& transform) {
  std::vector<int> path = transform.Parent() ? SiblingIndices(*transform.Parent()) : std::vector<int>();
  path.push_back(transform.SiblingIndex());
  return path;
}

}  // namespace

PlaneView::PlaneView(const Mat4& worldToPixels, const Transform& element) {
  // Every hit test makes one for each target, so only the six numbers that matter are multiplied out.
  const Mat4& localToWorld = element.Matrix();
  const auto inPixels = [&m = worldToPixels](const glm::vec4& v) {
    const auto &x = m[0], &y = m[1], &z = m[2], &w = m[3];
    return Vec2(x.x * v.x + y.x * v.y + z.x * v.z + w.x * v.w, x.y * v.x + y.y * v.y + z.y * v.z + w.y * v.w);
  };
  // An axis has w 0 and so ignores translation; the origin has w 1 and takes it in.
  axes = {inPixels(localToWorld[0]), inPixels(localToWorld[1])};
  origin = inPixels(localToWorld[3]);
}

std::optional<Vec2> PlaneView::ToLocal(Vec2 pixel) const {
  if (std::abs(glm::determinant(axes)) < kLeastArea) return std::nullopt;
  return glm::inverse(axes) * (pixel - origin);
}

Rect PlaneView::Cover(const Rect& local) const {
  const Vec2 centre = ToPixel(local.Center());
  // Absolute values make the box hold a turned rectangle: with axes (0, 2) and (-2, 0), 10 by 4
  // units cover 8 by 20 pixels.
  const Vec2 reach = (glm::abs(axes[0]) * local.width + glm::abs(axes[1]) * local.height) / 2.f;
  return Rect::MinMax(centre - reach, centre + reach);
}

Placement Placement::Of(const SceneObject& object) {
  const auto parent = object.Transform().Parent();
  Placement placement = parent ? Of(parent->Object()) : Placement();
  placement.Enter(object);
  return placement;
}

void Placement::Enter(const SceneObject& object) {
  for (const auto& component : object.Components().subspan(1)) {
    // Asked before the enabled state, as a disabled canvas still counts and hides what is below
    // it.
    if (const auto* canvas = component->As<Canvas>()) {
      sortingOrder = canvas->sortingOrder;
      shown = shown && canvas->Enabled();
      // A nested canvas changes the order and the visibility, but sets no view or clip.
      if (root) continue;
      root = canvas;
      clip = Canvas::PixelRect();
      if (IsOnScreenCanvas()) worldToPixels = WorldToPixels(*canvas);
    } else if (!component->Enabled()) {
      continue;
    } else if (const auto* group = component->As<CanvasGroup>()) {
      alpha *= glm::clamp(group->alpha, 0.f, 1.f);
      interactable = interactable && group->interactable;
      blocksRaycasts = blocksRaycasts && group->blocksRaycasts;
    } else if (component->As<Mask>() && object.HasRect()) {
      const RectTransform& rect = object.RectTransform();
      clip = Intersection(clip, PlaneView(worldToPixels, rect).Cover(rect.LocalRect()));
    }
  }
}

bool Placement::IsOnScreenCanvas() const { return root && root->space == Canvas::Space::Screen; }

Rect Intersection(const Rect& a, const Rect& b) {
  return Rect::MinMax(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

bool ComesBefore(const Transform& a, const Transform& b) { return SiblingIndices(a) < SiblingIndices(b); }

}  // namespace engine::ui
