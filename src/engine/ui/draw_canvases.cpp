/*
 * Lists the graphics and renderers that a camera shows, sorts them and hands them to the batch.
 * For the main camera, what stands in the world is gathered before the screen canvases are listed,
 * so it comes first whatever its sorting order. Trees are walked depth first with a `Placement`
 * that carries clip, alpha and sorting order down to the items. Graphics draw through a brush at
 * once, while renderers are left to a callback.
 */
#include "engine/ui/draw_canvases.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/passes.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/batch.h"
#include "engine/ui/brush.h"
#include "engine/ui/canvas.h"
#include "engine/ui/enabled_list.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

/// World space to pixels, for something flat and small that stands at `anchor`: its perspective is that of
/// its origin. It is never mirrored. Empty when it is behind the camera or scaled to nothing.
std::optional<Mat4> ViewAround(const Camera& camera, const Transform& anchor, bool facesCamera) {
  const Vec3 origin = camera.WorldToScreenPoint(anchor.Position());
  const Vec3 scale = anchor.Scale();
  // One flat axis is enough to make the product zero, and the anchor's matrix would then have no
  // inverse for the last step.
  if (origin.z <= camera.nearClip || scale.x * scale.y * scale.z == 0) return std::nullopt;

  const Quat rotation = facesCamera ? camera.Transform().Rotation() : anchor.Rotation();
  const auto pixelsAlong = [&](Vec3 axis) {
    // The pixels that one world unit along the axis spans at the anchor. Using this for the whole
    // object keeps it free of foreshortening.
    return Vec2(camera.WorldToScreenPoint(anchor.Position() + rotation * axis) - origin);
  };
  Vec2 right = pixelsAlong(kRight) * scale.x;
  const Vec2 up = pixelsAlong(kUp) * scale.y;
  // A negative determinant means that the axes appear mirrored, as when the object is seen from
  // behind. Turning `right` round makes it readable again.
  if (glm::determinant(glm::mat2(right, up)) < 0) right = -right;
  // The inverse takes a world point into the anchor's own space, and the new axes lay it out in
  // pixels. The empty third column drops its depth.
  return Mat4(Vec4(right, 0, 0), Vec4(up, 0, 0), Vec4(), Vec4(Vec2(origin), 0, 1)) *
         glm::inverse(anchor.Matrix());
}

/// Lists what a camera shows of the interface, and gathers it. It is kept for the sake of its lists' memory.
class CanvasPass {
 public:
  void Gather(const Camera& camera) {
    Batch& batch = Global<Batch>();
    if (Camera::Main().Get() == &camera) {
      ListWorld(camera);
      GatherItems(camera, batch);
    }
    ListScreen(camera);
    GatherItems(camera, batch);
  }

 private:
  /// A graphic or a renderer.
  struct Item {
    const Graphic* graphic;
    Renderer* renderer;
    PlaneView view;
    Rect clip;
    float alpha;
    // Sorting order, then place in the list. The second number keeps hierarchy order among equals,
    // which the sort alone does not promise: {0, 7} comes before {1, 2}, and {1, 2} before {1, 5}.
    std::pair<int, std::size_t> order;
  };

  void ListWorld(const Camera& camera) {
    for (const Canvas* canvas : EnabledList<Canvas>::All()) {
      // A canvas below another is reached through its root's tree, and listing it here as well
      // would draw it twice.
      if (canvas->space != Canvas::Space::World || &canvas->Root() != canvas) continue;
      if (const auto view = ViewAround(camera, canvas->Transform(), canvas->facesCamera)) {
        ListTree(canvas->Object(), {.worldToPixels = *view});
      }
    }
    for (const Text* text : EnabledList<Text>::All()) {
      if (text->Object().GetComponentInParents<Canvas>()) continue;
      if (const auto view = ViewAround(camera, text->Transform(), text->facesCamera)) {
        List(text, nullptr, {.worldToPixels = *view, .clip = Canvas::PixelRect()});
      }
    }
  }

  void ListScreen(const Camera& camera) {
    roots.clear();
    for (const Canvas* canvas : EnabledList<Canvas>::All()) {
      if (canvas->space == Canvas::Space::Screen && canvas->camera.Get() == &camera &&
          &canvas->Root() == canvas) {
        roots.push_back(&canvas->Transform());
      }
    }
    // The enabled list is in order of enabling, which need not be that of the hierarchy.
    std::ranges::sort(roots, [](const Transform* a, const Transform* b) { return ComesBefore(*a, *b); });
    for (const Transform* root : roots) ListTree(root->Object(), {});
  }

  // `placement` is taken by value, so what an object adds to it reaches its children but not its
  // siblings. An object that cannot be seen ends the walk for its whole branch.
  void ListTree(const SceneObject& object, Placement placement) {
    placement.Enter(object);
    if (!placement.CanBeSeen()) return;
    for (const auto& component : object.Components().subspan(1)) {
      if (!component->IsActiveAndEnabled()) continue;
      if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
        List(graphic, nullptr, placement);
      } else if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
        if (placement.IsOnScreenCanvas()) List(nullptr, renderer, placement);
      }
    }
    for (const Transform* child : object.Transform().Children()) {
      if (child->Object().ActiveSelf()) ListTree(child->Object(), placement);
    }
  }

  void List(const Graphic* graphic, Renderer* renderer, const Placement& placement) {
    const Transform& transform = graphic ? graphic->Transform() : renderer->Transform();
    items.push_back({graphic,
                     renderer,
                     PlaneView(placement.worldToPixels, transform),
                     placement.clip,
                     placement.alpha,
                     {placement.sortingOrder, items.size()}});
  }

  /// Puts the items into the batch, in order.
  void GatherItems(const Camera& camera, Batch& batch) {
    std::ranges::sort(items, {}, &Item::order);
    for (auto item = items.begin(); item != items.end();) {
      if (item->graphic) {
        Brush brush(batch, item->view, item->clip, item->alpha, item->graphic->IsGrey());
        Guarded("drawing", [&] { item->graphic->Draw(brush); });
        ++item;
        continue;
      }
      // Renderers that follow one another under one mask make a scene of their own.
      const Rect clip = item->clip;
      std::vector<Renderer*> renderers;
      for (; item != items.end() && item->renderer && item->clip == clip; ++item)
        renderers.push_back(item->renderer);
      // The callback owns its list of renderers, since `items` is cleared before it may run. The
      // camera is held by reference and must live until then.
      batch.Between(
          [&camera, clip, renderers = std::move(renderers)] { DrawClipped(camera, clip, renderers); });
    }
    // Empties the list for the next gathering but keeps its memory.
    items.clear();
  }

  static void DrawClipped(const Camera& camera, const Rect& clip, std::span<Renderer* const> renderers) {
    // Rounding both corners, not the size, lets adjoining clips meet on the same pixel: 10.4 to
    // 20.6 becomes 10 to 21, 11 pixels wide.
    const Vec2i corner = glm::round(clip.Min());
    const Vec2i size = Vec2i(glm::round(clip.Max())) - corner;
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    render::DrawRenderers(camera, renderers);
    glDisable(GL_SCISSOR_TEST);
  }

  std::vector<const Transform*> roots;
  std::vector<Item> items;
};

}  // namespace

void GatherCanvases(const Camera& camera) { Global<CanvasPass>().Gather(camera); }

}  // namespace engine::ui
