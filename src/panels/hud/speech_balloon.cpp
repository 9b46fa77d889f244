#include "panels/hud/speech_balloon.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "foundation/state/action_manager.h"

namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kTopRow = 0.25f;  ///< Of the parent's height: a balloon opened above it would leave the list.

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
  ActivateBalloon(false);
  titleTMP->text = balloonInfo.title;
  descriptionTMP->text = balloonInfo.description;
  SetPivot(referenceTR->Parent()->Position().x >= referenceTR->Position().x);
  if (IsInTopRow(*referenceTR)) OpenBelow();
  Transform().SetPosition(referenceTR->Position());
  ActivateBalloon(true);
}

void SpeechBalloon::SetPivot(bool isOnLeftSide) {
  RectTransform().SetPivot(isOnLeftSide ? balloonLeftPivot : balloonRightPivot);
  balloonBG->SetLocalScale({isOnLeftSide ? 1 : -1, 1, balloonBG->LocalScale().z});
}

bool SpeechBalloon::IsInTopRow(const engine::Transform& reference) {
  const auto parent = reference.Parent();
  if (!parent || !parent->Object().HasRect()) return false;
  const engine::Rect room = parent->Object().RectTransform().LocalRect();
  return reference.LocalPosition().y > room.y + room.height * (1 - kTopRow);
}

void SpeechBalloon::OpenBelow() {
  const engine::Vec2 pivot = RectTransform().Pivot();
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
  lastReferencePoint = nullptr;
  ActivateBalloon(false);
}
