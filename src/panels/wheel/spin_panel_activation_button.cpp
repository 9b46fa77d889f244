/*
 * Brings up the wheel's button in two stages: OnCreate hides it and waits for the daily gift to be
 * completed, then Activate checks the level again and wires the click. A click and the first free
 * spin both go out through OnSpinPanelStatusChanged, whose flag asks for an automatic spin.
 */
#include "panels/wheel/spin_panel_activation_button.h"

#include "engine/ui/button.h"
#include "foundation/analytics/report.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/gates.h"
#include "panels/uikit/ui_button_lock.h"
#include "panels/wheel/wheel_of_fortune.h"

void SpinPanelActivationButton::OnCreate() {
  // Inactive objects count too, since CheckUnlockStatus switches the overlay off once the level is
  // reached.
  buttonLock = Object().GetComponentInChildren<UIButtonLock>(engine::Inactive::Include);
  const bool unlocked = buttonLock->CheckUnlockStatus(UIButtonType::Spin);
  Object().SetActive(false);
  if (unlocked && canCheckActivation) {
    OnNext(ActionManager::DailyGiftPanelStateCompleted, {this, &SpinPanelActivationButton::Activate});
  }
}

void SpinPanelActivationButton::Activate() {
  const bool unlocked = buttonLock->CheckUnlockStatus(UIButtonType::Spin);
  Object().SetActive(unlocked);
  engine::Action<>& clicked = Object().GetComponent<engine::Button>()->clicked;
  if (!unlocked) return clicked.Add(this, &SpinPanelActivationButton::OnClickLockButton);

  clicked.Add(this, [] {
    ActionManager::OnSpinPanelStatusChanged(CallbackStatus::Start, false);
    ReportButton("spin");
  });
  if (WheelOfFortune::HasFirstSpin()) ActionManager::OnSpinPanelStatusChanged(CallbackStatus::Start, true);
}

void SpinPanelActivationButton::OnClickLockButton() {
  ActionManager::ShowToastMessage(buttonLock->LockMessage());
}
