/*
 * Computes scroll positions and moves scroll views and panels by tweens. `ScrollToCenterPosition`
 * measures boxes in the viewport's space and has `NormalizeScrollDistance` turn the distance into
 * a share of the travel; the result suits `GlideTo` and `JumpTo`. These two use the same tween id,
 * so the later call replaces the earlier. `FlyUIObject` starts a chain of stages in which each
 * finished tween starts the next.
 */
#include "foundation/ui/ui_ext.h"

#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "foundation/framework/run.h"

namespace UIExt {
namespace {

namespace tween = engine::tween;
using engine::Ease;
using engine::Ref;
using engine::Vec3;

/// A panel's flight into its button. Each stage starts the next, with a copy of this.
struct Flight {
  static constexpr float kFlyingScale = 0.3f;
  static constexpr float kArcDepth = 1.5f;

  Ref<engine::SceneObject> panel;
  Vec3 fullScale;
  Vec3 home;
  Ref<engine::CanvasGroup> group;
  Ref<engine::Transform> button;
  engine::Action<> callback;

  void Shrink() const {
    Then(tween::Scale(panel->Transform(), fullScale * kFlyingScale, 0.25f).Ease(Ease::OutBack), &Flight::Fly);
  }

  void Fly() const {
    const Vec3 from = panel->Transform().Position();
    const Vec3 to = button->Position();
    // The curve passes 1.5 below the midpoint: from (0, 4, 0) to (2, 0, 0) it goes through (1,
    // 0.5, 0).
    const Vec3 dip = (from + to) / 2.f - engine::kUp * kArcDepth;
    const tween::PathOptions curved{.type = tween::PathType::CatmullRom, .resolution = 30};
    Then(tween::Path(panel->Transform(), {from, dip, to}, 0.5f, curved).Ease(Ease::InSine), &Flight::Vanish);
  }

  void Vanish() const {
    Then(tween::Scale(panel->Transform(), 0, 0.1f).Delay(0.25f).Ease(Ease::Linear), &Flight::Restore);
  }

  void Restore() const {
    panel->Transform().SetPosition(home);
    // The scale is still 0 here, so the jump home is not seen; full scale returns only once the
    // panel is inactive.
    panel->SetActive(false);
    panel->Transform().SetLocalScale(fullScale);
    Run::AfterRealtime(0.1f, {group, [*this] {
                                group->interactable = true;
                                callback();
                              }});
  }

  void Then(engine::Tween stage, void (Flight::*next)() const) const {
    // The bound copy carries the whole state to the next stage, so the temporary in `FlyUIObject`
    // may end at once.
    stage.RealTime().Id(panel->HashCode()).OnComplete(panel, std::bind_front(next, *this));
  }
};

}  // namespace

engine::Bounds TransformBoundsTo(Ref<engine::RectTransform> source, const engine::Transform& target) {
  if (!source) return {};
  const auto corners = source->WorldCorners();
  // Starts at a real corner, since a box begun at the origin would always include the origin.
  auto bounds = engine::Bounds::Around(target.ToLocalPoint(corners.front()));
  for (const Vec3& corner : corners) bounds.Enclose(target.ToLocalPoint(corner));
  return bounds;
}

float NormalizeScrollDistance(const engine::ScrollView& scrollRect, int axis, float distance) {
  if (axis < 0 || axis >= Vec3::length()) throw std::out_of_range("No such axis");
  const engine::RectTransform& viewport = scrollRect.Viewport();
  // Content 1500 high in a viewport of 500 can travel 1000, so a distance of 250 gives 0.25.
  const Vec3 travel = TransformBoundsTo(scrollRect.content, viewport).Size() - Vec3(viewport.Size(), 0);
  return travel[axis] == 0 ? 0 : distance / travel[axis];
}

float ScrollToCenterPosition(const engine::ScrollView& scrollRect, Ref<engine::RectTransform> target,
                             engine::Padding padding) {
  const engine::RectTransform& viewport = scrollRect.Viewport();
  // A target 200 below the centre gives an offset of 200; with a travel of 1000 and no padding,
  // position 0.9 becomes 0.7.
  const float offset = viewport.LocalRect().Center().y - TransformBoundsTo(target, viewport).Center().y;
  const float distance = offset - padding.top - padding.bottom - padding.right - padding.left;
  return std::clamp(scrollRect.VerticalPosition() - NormalizeScrollDistance(scrollRect, 1, distance), 0.f,
                    1.f);
}

void GlideTo(engine::ScrollView& scrollRect, float position, float seconds) {
  tween::Kill(scrollRect.HashCode());
  // The view stays disabled until `JumpTo`, which a finished glide calls itself; a glide replaced
  // by another leaves that to its successor.
  scrollRect.SetEnabled(false);
  tween::ScrollTo(scrollRect, position, seconds)
      .Ease(Ease::InSine)
      .RealTime()
      .Id(scrollRect.HashCode())
      .OnComplete(scrollRect, [&scrollRect, position] { JumpTo(scrollRect, position); });
}

void JumpTo(engine::ScrollView& scrollRect, float position) {
  tween::Kill(scrollRect.HashCode());
  scrollRect.SetVerticalPosition(position);
  scrollRect.SetEnabled(true);
}

void FlyUIObject(Ref<engine::SceneObject> panelGO, Vec3 defaultPanelScale,
                 Ref<engine::CanvasGroup> panelCanvasGroup, Ref<engine::Transform> panelRelatedButton,
                 engine::Action<> callback) {
  panelCanvasGroup->interactable = false;
  const Vec3 home = panelGO->Transform().Position();
  Flight{panelGO, defaultPanelScale, home, panelCanvasGroup, panelRelatedButton, std::move(callback)}
      .Shrink();
}

}  // namespace UIExt
