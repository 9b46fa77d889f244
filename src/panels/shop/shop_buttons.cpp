/*
 * Connects the shop's two buttons to the hub: one sends Start and the other Complete, and a press
 * that gets through is reported first.
 */
#include "panels/shop/shop_buttons.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "foundation/analytics/report.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/gates.h"
#include "panels/uikit/ui_button_lock.h"

void UIShopButton::OnStart() {
  // Hidden before the wait begins, so that a call to Show is not undone by this line.
  Object().SetActive(false);
  WhenTutorialsCompleted({this, &UIShopButton::Show});
}

void UIShopButton::Show() {
  Object().SetActive(true);
  const auto buttonLock = Object().GetComponentInChildren<UIButtonLock>(engine::Inactive::Include);
  // Read once, when the button appears; every press then uses this captured answer.
  const bool unlocked = buttonLock->CheckUnlockStatus(UIButtonType::Shop);
  Object().GetComponent<engine::Button>()->clicked.Add(this, [buttonLock, unlocked] {
    if (!unlocked) return ActionManager::ShowToastMessage(buttonLock->LockMessage());
    ReportButton("shop");
    ActionManager::OnShopStatusChanged(CallbackStatus::Start);
  });
}

void ShopExitButton::OnCreate() {
  Object().GetComponent<engine::Button>()->clicked.Add(this, [] {
    ReportButton("shop_exit");
    ActionManager::OnShopStatusChanged(CallbackStatus::Complete);
  });
}
