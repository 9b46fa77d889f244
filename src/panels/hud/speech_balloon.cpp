/*
 * Shows one balloon beside whichever item asked last, and turns it so that it stays near the
 * item's list. A request hides the balloon, fills it, places it and only then measures whether it
 * must open downwards, before it pops in. The last reference point is remembered to ignore
 * repeated requests, until Close forgets it.
 */
#include "panels/hud/speech_balloon.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "foundation/state/action_manager.h"

namespace {

constexpr float kPopSeconds = 0.3f;

}  // namespace

void SpeechBalloon::OnCreate() {
  ActionManager::SetSpeechBalloon.Set(this, &SpeechBalloon::OnSetSpeechBalloon);
  ActionManager::CloseSpeechBalloon.Set(this, &SpeechBalloon::Close);
  ActivateBalloon(false);
}

void SpeechBalloon::OnSetSpeechBalloon(engine::Ref<engine::Transform> referenceTR,
                                       const SpeechBalloonInfo& balloonInfo) {
  if (referenceTR == lastReferencePoint) return;
  lastReferencePoint = referenceTR;
  // Hiding also completes a pop that is still running, so the corners below are measured at full
  // size.
  ActivateBalloon(false);
  titleTMP->text = balloonInfo.title;
  descriptionTMP->text = balloonInfo.description;
  // With the parent at x 5 and the item at x 3, the item counts as left, and the balloon extends
  // to the right.
  SetPivot(referenceTR->Parent()->Position().x >= referenceTR->Position().x);
  Transform().SetPosition(referenceTR->Position());
  if (WouldRiseAbove(*referenceTR->Parent())) OpenBelow();
  ActivateBalloon(true);
}

void SpeechBalloon::SetPivot(bool isOnLeftSide) {
  RectTransform().SetPivot(isOnLeftSide ? balloonLeftPivot : balloonRightPivot);
  // Writing 1 to the vertical scale also undoes an earlier OpenBelow.
  balloonBG->SetLocalScale({isOnLeftSide ? 1 : -1, 1, balloonBG->LocalScale().z});
}

bool SpeechBalloon::WouldRiseAbove(const engine::Transform& list) const {
  if (!list.Object().HasRect()) return false;
  constexpr int kUpperLeft = 1;
  return RectTransform().WorldCorners()[kUpperLeft].y > list.RectTransform().WorldCorners()[kUpperLeft].y;
}

void SpeechBalloon::OpenBelow() {
  const engine::Vec2 pivot = RectTransform().Pivot();
  // A pivot height of 0 becomes 1, so the balloon hangs from its position instead of standing on
  // it. The background is mirrored to match.
  RectTransform().SetPivot({pivot.x, 1 - pivot.y});
  engine::Vec3 scale = balloonBG->LocalScale();
  scale.y = -1;
  balloonBG->SetLocalScale(scale);
}

void SpeechBalloon::ActivateBalloon(bool active) {
  engine::tween::Complete(HashCode());
  Object().SetActive(active);
  if (!active) return;
  engine::tween::Scale(Transform(), 0.f, kPopSeconds)
      .From()
      .Ease(engine::Ease::OutBack)
      .RealTime()
      .Id(HashCode());
}

void SpeechBalloon::Close() {
  // Without this, the same item could not open the balloon again.
  lastReferencePoint = nullptr;
  ActivateBalloon(false);
}
