/*
 * Picks the panel that answers the end of a run. A win or a final loss waits, raises its
 * `GameManager` event and then opens its panel, while the revive offer opens at once. `panelGO`
 * selects what the base class opens or closes, so it is set before each `ActivatePanel(true)`.
 */
#include "gameplay/level/game_end_panel.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "foundation/framework/run.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/action_manager.h"

void GameEndPanelData::SetActive(bool active) const { panelGO->SetActive(active); }

void GameEndPanel::OnStart() {
  ActionManager::GameEnd.Add(this, &GameEndPanel::OnGameEnd);
  ActionManager::OnRevive.Add(this, &GameEndPanel::OnRevive);
  // The holder has to be active for any panel inside it to show; the panels themselves are then
  // hidden.
  panelGO->SetActive(true);
  HideAll();
}

engine::Ref<engine::SceneObject> GameEndPanel::GetPanelGO(PanelType type) const {
  const auto found = std::ranges::find(panelContainer, type, &GameEndPanelData::panelType);
  return found == panelContainer.end() ? nullptr : found->panelGO;
}

void GameEndPanel::ActivatePanel(bool active, engine::Action<> onComplete) {
  // A type without an entry leaves `panelGO` empty. Nothing opens then, and `onComplete` is not
  // called.
  if (panelGO) UIPanelBase::ActivatePanel(active, std::move(onComplete));
}

void GameEndPanel::ActivatePanel(PanelType type) {
  // This overload switches the object directly and leaves `panelGO` as it was.
  HideAll();
  if (const auto panel = GetPanelGO(type)) panel->SetActive(true);
}

void GameEndPanel::OnGameEnd(bool isGameWin) {
  if (isGameWin) {
    ShowAfterDelay(PanelType::GameWinPanel, &GameManager::GameWin);
  } else if (isReviveOffered) {
    ShowAfterDelay(PanelType::GameFailPanel, &GameManager::GameFail);
  } else {
    // Nothing here resets the flag, so the next loss takes the branch to the fail panel.
    isReviveOffered = true;
    panelGO = GetPanelGO(PanelType::RevivePanel);
    ActivatePanel(true);
  }
}

void GameEndPanel::ShowAfterDelay(PanelType type, engine::Action<> GameManager::*announcement) {
  panelGO = GetPanelGO(type);
  const auto show = [this, announcement] {
    (GameManager::Instance().*announcement)();
    // A bullet or a bomb that was under way may have won the level behind the revive panel.
    HideAll();
    ActivatePanel(true);
  };
  // The wait runs in real time, so a changed time scale does not stretch it.
  Run::AfterRealtime(RemoteManager::Instance().GameEndPanelWaitTime(), {this, show});
}

void GameEndPanel::OnRevive() {
  // Hides every entry first, then lets the base class close the one in `panelGO`.
  HideAll();
  ActivatePanel(false);
}

void GameEndPanel::HideAll() {
  for (const GameEndPanelData& entry : panelContainer) entry.SetActive(false);
}
