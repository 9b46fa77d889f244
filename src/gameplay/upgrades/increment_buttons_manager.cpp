/*
 * Shows the upgrade row after the game starts and lets others find or block its buttons through
 * the hub. OnStart hides the buttons and the row, OnGameStart wakes the row, and ShowButtons fills
 * it in the order of the remote funnel a few physics steps later.
 */
#include "gameplay/upgrades/increment_buttons_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "foundation/framework/run.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/game_manager.h"
#include "gameplay/upgrades/increment_button.h"

void IncrementButtonsManager::OnCreate() {
  // Hidden buttons are collected too, since a lookup or the funnel may ask for them.
  incrementButtons = Object().GetComponentsInChildren<IncrementButton>(engine::Inactive::Include);
  ActionManager::GetIncrementButton.Add(this, &IncrementButtonsManager::OnGetIncrementButton);
  ActionManager::ChangeIncrementButtonStatus.Add(this,
                                                 &IncrementButtonsManager::OnChangeIncrementButtonStatus);
}

void IncrementButtonsManager::OnStart() {
  // Done while the row is still active. Under an inactive row the buttons would count as hidden
  // already, the call would do nothing, and all of them would appear with the row.
  for (const auto& button : incrementButtons) button->SetVisibilityStatus(false, 0, {});
  GameManager::Instance().GameStart.Add(this, &IncrementButtonsManager::OnGameStart);
  Object().SetActive(false);
}

void IncrementButtonsManager::OnGameStart() {
  Object().SetActive(true);
  Run::After(3 * engine::time::kPhysicsStep, {this, &IncrementButtonsManager::ShowButtons});
}

void IncrementButtonsManager::ShowButtons() {
  const auto& funnel = RemoteManager::Instance().IncrementButtonFunnel();
  for (int i = 0; i < std::ssize(funnel); ++i) {
    const auto button = OnGetIncrementButton(funnel[i].buttonType);
    if (!button) continue;
    // Each button moves behind its siblings in turn, which leaves the row in funnel order.
    button->Transform().SetSiblingIndex(Transform().ChildCount());
    const bool isLast = i + 1 == std::ssize(funnel);
    // The last place has the longest delay when the buttons share one setting, so its callback
    // marks the end of the whole row's entrance.
    button->Init(funnel[i], i, isLast ? ActionManager::IncrementButtonsInitialized : engine::Action<>());
  }
}

engine::Ref<IncrementButton> IncrementButtonsManager::OnGetIncrementButton(IncrementButtonType type) const {
  const auto found = std::ranges::find(incrementButtons, type, &IncrementButton::ButtonType);
  return found == incrementButtons.end() ? nullptr : *found;
}

void IncrementButtonsManager::OnChangeIncrementButtonStatus(bool canClick,
                                                            std::span<const IncrementButtonType> types) {
  for (const auto& button : incrementButtons) {
    // Buttons that are not listed get the opposite status: false with Merge alone blocks Merge and
    // enables the rest, while true enables Merge and blocks the rest. An empty list applies
    // `canClick` to all.
    const bool listed = types.empty() || std::ranges::find(types, button->ButtonType()) != types.end();
    button->ChangeClickableStatus(listed == canClick);
  }
}
