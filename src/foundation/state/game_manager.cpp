/*
 * Tracks the state of a run through its own events and leads from level to level: the stored
 * number changes first, then `RestartLevel` reloads the main scene, whose level is chosen by that
 * number.
 */
#include "foundation/state/game_manager.h"

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "foundation/framework/singleton.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/constant_utils.h"
#include "foundation/state/pref_manager.h"

namespace BroventGames {

GameManager& GameManager::Instance() { return FindOrCreateInstance<GameManager>(&GameManager::WakeUp); }

void GameManager::WakeUp() {
  GameStart.Add(this, &GameManager::Initialize);
  GameWin.Add(this, &GameManager::Game_Win);
  GameFail.Add(this, &GameManager::Game_Fail);
  FinishEnter.Add(this, [this] { finishEntered = true; });
}

void GameManager::NextLevel() { MoveToLevel(PrefManager::IncrementLevel); }

void GameManager::PreviousLevel() { MoveToLevel(PrefManager::DecrementLevel); }

void GameManager::MoveToLevel(void (*changeLevelNumber)()) {
  // Checked here as well as in `RestartLevel`, since a second press during a load would otherwise
  // still change the stored level number.
  if (engine::scenes::IsLoadPending()) return;
  PrefManager::SetByPass();
  changeLevelNumber();
  RestartLevel();
}

void GameManager::RestartLevel() {
  if (engine::scenes::IsLoadPending()) return;
  ActionManager::ClearActionManagerData();
  GameRestart();
  engine::time::SetScale(1);
  engine::tween::KillAll();
  engine::scenes::Load(ConstantUtils::MAIN_SCENE);
}

}  // namespace BroventGames
