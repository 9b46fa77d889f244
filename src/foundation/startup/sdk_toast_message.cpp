/*
 * Shows one toast at a time on a shared object, which goes back to its starting position for every
 * message.
 */
#include "foundation/startup/sdk_toast_message.h"

#include "foundation/startup/sdk_actions.h"

namespace {

constexpr double kShownSeconds = 0.5;

}  // namespace

void SDKToastMessage::OnCreate() {
  defaultToastPos = toastMessageGO->RectTransform().AnchoredPosition3D();
  SDKActions::Instance().SDKToastMessage.Set(this, &SDKToastMessage::Message);
}

void SDKToastMessage::Message(const std::string& toastInfo) {
  // Otherwise the routine of an earlier toast would wake up and hide this one too soon.
  toastCoroutine.Stop();
  toastMessageText->text = toastInfo;
  toastMessageGO->RectTransform().SetAnchoredPosition3D(defaultToastPos);
  toastMessageGO->SetActive(true);
  toastCoroutine = StartRoutine(HideLater());
}

engine::Routine SDKToastMessage::HideLater() {
  co_await engine::RealSeconds(kShownSeconds);
  toastMessageGO->SetActive(false);
}
