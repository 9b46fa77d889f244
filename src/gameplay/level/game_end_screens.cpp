/*
 * Both buttons send `ChangeTimeScaleStatus(false)` before they ask the `GameManager` for the next
 * level or the same one again.
 */
#include "gameplay/level/game_end_screens.h"

#include "foundation/state/action_manager.h"
#include "foundation/state/game_manager.h"

void GameWinScreen::OnStart() {
  nextButton->clicked.Add(this, [] {
    ActionManager::ChangeTimeScaleStatus(false);
    GameManager::Instance().NextLevel();
  });
}

void GameFailScreen::OnStart() {
  retryButton->clicked.Add(this, [] {
    ActionManager::ChangeTimeScaleStatus(false);
    GameManager::Instance().RestartLevel();
  });
}
