#include "panels/gifts/free_rw_panel_button.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "foundation/analytics/report.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/ui/pulse.h"
#include "panels/uikit/ui_button_lock.h"

namespace tween = engine::tween;
using engine::Ease;
using engine::Loop;

void FreeRWPanelButton::Init(engine::Action<> onButtonClick) {
  buttonClickCallback = std::move(onButtonClick);
  SetStatus(true);
  if (buttonLock) return;

  buttonLock = Object().GetComponentInChildren<UIButtonLock>(engine::Inactive::Include);
  const auto panelActivatorButton = Object().GetComponent<engine::Button>();
  if (buttonLock->CheckUnlockStatus(UIButtonType::FreeGift)) {
    panelActivatorButton->clicked.Add(this, &FreeRWPanelButton::OnButtonClicked);
    OnButtonUnlocked();
  } else {
    panelActivatorButton->clicked.Add(this, &FreeRWPanelButton::OnClickLockButton);
    warningIconTR->Object().SetActive(false);
  }
}

void FreeRWPanelButton::OnButtonUnlocked() {
  Pulse(*animatableIconTR, 1.1f, 0.4f).Ease(Ease::InOutSine).Id(animatableIconTR->HashCode());

  constexpr engine::Vec3 kTilt{0, 0, 30};
  warningIconSequence =
      engine::Sequence(this)
          .Append(tween::LocalRotate(warningIconTR, -kTilt, 0.05f).Ease(Ease::Linear).Delay(2))
          .Append(tween::LocalRotate(warningIconTR, kTilt, 0.1f).Ease(Ease::Linear).Loops(4, Loop::Yoyo))
          .Loops(engine::kEndless, Loop::Yoyo);

  firstGiftAmount = RemoteManager::Instance().FreeGiftPanelMoneyFunnel().front();
  ActionManager::OnMoneyCurrencyChanged.Add(this, &FreeRWPanelButton::OnMoneyCurrencyChanged);
  OnMoneyCurrencyChanged();
}

void FreeRWPanelButton::OnButtonClicked() {
  buttonClickCallback();
  ReportButton("free_rw_pnl");
}

void FreeRWPanelButton::OnClickLockButton() { ActionManager::ShowToastMessage(buttonLock->LockMessage()); }

void FreeRWPanelButton::OnMoneyCurrencyChanged() {
  const bool shortOfMoney = PrefManager::GetMoney() < firstGiftAmount;
  warningIconTR->Object().SetActive(shortOfMoney);
  shortOfMoney ? warningIconSequence.Play() : warningIconSequence.Pause();
}
