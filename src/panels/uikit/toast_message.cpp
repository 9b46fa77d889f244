/*
 * Shows a message from the action hub: the toast goes to its resting place, rises by tween and is
 * then hidden by a routine. Either the tween or the routine may be pending when the next message
 * comes, so Message stops both.
 */
#include "panels/uikit/toast_message.h"

#include "engine/tween/tween.h"
#include "foundation/state/action_manager.h"

namespace {

constexpr float kRise = 200;
constexpr float kRiseSeconds = 0.5f;
constexpr float kLingerSeconds = 0.5f;

}  // namespace

void ToastMessage::OnCreate() {
  // Read once, before any rise has moved the toast.
  defaultToastPos = toastMessageGO->RectTransform().AnchoredPosition();
  ActionManager::ShowToastMessage.Add(this, &ToastMessage::Message);
}

void ToastMessage::Message(const std::string& toastInfo) {
  engine::tween::Kill(toastMessageGO->HashCode());
  // A leftover Close would hide the new message too early.
  toastCoroutine.Stop();

  toastMessageText->text = toastInfo;
  toastMessageGO->RectTransform().SetAnchoredPosition(defaultToastPos);
  toastMessageGO->SetActive(true);
  engine::tween::AnchoredMoveY(toastMessageGO->RectTransform(), defaultToastPos.y + kRise, kRiseSeconds)
      .Ease(engine::Ease::Linear)
      .RealTime()
      .Id(toastMessageGO->HashCode())
      .OnComplete(this, [this] { toastCoroutine = StartRoutine(Close()); });
}

engine::Routine ToastMessage::Close() {
  co_await engine::RealSeconds(kLingerSeconds);
  toastMessageGO->SetActive(false);
}
