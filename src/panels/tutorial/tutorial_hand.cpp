/*
 * Places the hand on a step's control, on the screen's centre for AutoTap, or between two world
 * objects for a drag. A control becomes the hand's parent, so the hand moves along with it; world
 * objects are projected onto the canvas at the start of a pass instead. Close sends the hand back
 * to the parent recorded in OnCreate, resets its scale, hides it and stops the drag by the tween
 * id that StartDragHand gave it.
 */
#include "panels/tutorial/tutorial_hand.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "extension/transform_ext.h"
#include "foundation/state/action_manager.h"
#include "gameplay/level/canvas_manager.h"
#include "gameplay/level/object_manager.h"
#include "panels/tutorial/tutorial_display.h"
#include "panels/tutorial/tutorial_target.h"

using engine::Ref;
using engine::Vec3;

namespace {

constexpr float kDragSeconds = 1.5f;
constexpr float kDragDepth = 75;
constexpr float kScreenCentreDepth = 10;
constexpr float kBeforeRoomsDepth = -2000;
constexpr float kRightEdge = 0.75f;  ///< Of the screen's width. Beyond it the hand comes from the left.

Vec3 OnCanvas(Vec3 worldPoint) {
  return BroventGames::TransformExt::Calculate3DObjectToUIPos(
      worldPoint, ObjectManager::Instance()->OrthoCamera(), CanvasManager::Instance()->Transform());
}

Vec3 DragPoint(const engine::Transform& thing) {
  return {engine::Vec2(OnCanvas(thing.Position())), kDragDepth};
}

}  // namespace

void TutorialHand::OnCreate() {
  parent = hand->Parent();
  ActionManager::OnTutorialStepStarted.Add(this, &TutorialHand::OnTutorialStepStarted);
  ActionManager::OnExtraTutorialStepStarted.Add(this, &TutorialHand::OnExtraTutorialStepStarted);
  OnTutorialClosed(this, [this] { Close(); });
  ActionManager::CloseTutorialHand.Add(this, &TutorialHand::Close);
  ActionManager::ActivateTutorialHand.Add(this, [](TutorialStepType) {});
  ActionManager::GetTutorialHand.Set(this, [this] {
    hand->Object().SetActive(true);
    return hand;
  });
}

void TutorialHand::StartDragHand(Ref<engine::Transform> start, Ref<engine::Transform> end,
                                 engine::Action<> onComplete) {
  Show(HandAnimType::Drag);
  hand->SetPosition(DragPoint(*start));
  // The restart passes no action either, so the drag repeats until its tween is killed, and each
  // pass reads both positions afresh.
  if (!onComplete) onComplete.Add(this, [this, start, end] { StartDragHand(start, end); });
  engine::tween::Move(hand, DragPoint(*end), kDragSeconds).Id(HashCode()).OnComplete(std::move(onComplete));
}

void TutorialHand::OnTutorialStepStarted(TutorialStepType step) {
  if (step != TutorialStepType::AutoTap) return PointAt(TutorialTarget::FingertipOf(step));
  // Flooring gives a whole pixel: a centre at 540.5 becomes 540.
  const Vec3 centre{glm::floor(engine::Canvas::PixelRect().Center()), kScreenCentreDepth};
  hand->SetPosition(OnCanvas(engine::Camera::Main()->ScreenToWorldPoint(centre)));
  Show(HandAnimType::TapTap);
}

void TutorialHand::OnExtraTutorialStepStarted(TutorialExtraStepType step) {
  PointAt(TutorialTarget::Of(step));
  if (step == TutorialExtraStepType::BrickArea) {
    // Attach has just zeroed the anchored position, so this depth has to be set after PointAt.
    hand->RectTransform().SetAnchoredPosition3D({0, 0, kBeforeRoomsDepth});
  }
}

void TutorialHand::PointAt(Ref<engine::Transform> target) {
  if (!target) return;
  TutorialTarget::Attach(*hand, *target);
  const float x = engine::ui::WorldToScreen(*target, target->Position()).x;
  // On a screen 1080 wide the edge is 810: a target at 900 mirrors the hand, one at 810 does not.
  hand->SetLocalScale({x > engine::Canvas::PixelRect().width * kRightEdge ? -1 : 1, 1, 1});
  Show(HandAnimType::Click);
}

void TutorialHand::Show(HandAnimType clip) {
  hand->Object().SetActive(true);
  handAnim->Play(engine::EnumName(clip));
}

void TutorialHand::Close() {
  TutorialTarget::Attach(*hand, *parent);
  hand->SetLocalScale(Vec3(1));
  hand->Object().SetActive(false);
  engine::tween::Kill(HashCode());
}
