/*
 * Finds the topmost raycast target at a pixel and tells whether objects are visible or
 * interactable, by way of Placement. Raycast tests a graphic's rectangle first and gathers its
 * full placement only on a hit.
 */
#include "engine/ui/raycast.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/enabled_list.h"
#include "engine/ui/placement.h"

namespace engine::ui {
namespace {

bool Covers(const Graphic& graphic, const Mat4& worldToPixels, Vec2 pixel) {
  const auto local = PlaneView(worldToPixels, graphic.Transform()).ToLocal(pixel);
  return local && graphic.RectTransform().LocalRect().Contains(*local);
}

}  // namespace

Ref<Graphic> Raycast(Vec2 pixel) {
  Graphic* top = nullptr;
  int topOrder = 0;
  // Most targets miss, and finding that out takes only the view of the root canvas, which they share.
  Placement view;
  for (Graphic* graphic : EnabledList<Graphic>::All()) {
    if (!graphic->raycastTarget || !graphic->Object().HasRect()) continue;
    // Of this shared view just the root and its matrix count; alpha, clip and the like may be
    // another graphic's and are read from placement below.
    if (!view.root || !graphic->Transform().IsWithin(view.root->Transform())) {
      view = Placement::Of(graphic->Object());
    }
    if (!view.IsOnScreenCanvas() || !Covers(*graphic, view.worldToPixels, pixel)) continue;

    const Placement placement = Placement::Of(graphic->Object());
    if (!placement.CanBeSeen() || !placement.blocksRaycasts || !placement.clip.Contains(pixel)) continue;
    // Equal orders go to the later one in the scene walk, so a child wins over its parent.
    if (!top || placement.sortingOrder > topOrder ||
        (placement.sortingOrder == topOrder && !ComesBefore(graphic->Transform(), top->Transform()))) {
      top = graphic;
      topOrder = placement.sortingOrder;
    }
  }
  return top;
}

bool IsVisible(const SceneObject& object) {
  if (!object.ActiveInHierarchy()) return false;
  const Placement placement = Placement::Of(object);
  if (!placement.IsOnScreenCanvas() || !placement.CanBeSeen()) return false;

  const PlaneView view(placement.worldToPixels, object.Transform());
  // The pixel does not matter here: an empty answer means a plane without area on the screen.
  if (!view.ToLocal(view.origin)) return false;
  // An object without a rectangle counts as a point at its origin, so a width or height of 0
  // passes below.
  const Rect covered = view.Cover(object.HasRect() ? object.RectTransform().LocalRect() : Rect());
  const Rect seen = Intersection(placement.clip, covered);
  return seen.width >= 0 && seen.height >= 0;
}

bool IsInteractable(const SceneObject& object) { return Placement::Of(object).interactable; }

}  // namespace engine::ui
