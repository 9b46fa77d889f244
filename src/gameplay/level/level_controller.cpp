/*
 * Registers itself before raising `GameInit`, because listeners to that event ask for the active
 * level controller.
 */
#include "gameplay/level/level_controller.h"

#include "foundation/state/action_manager.h"
#include "foundation/state/game_manager.h"

void LevelController::OnStart() {
  ActionManager::ActiveLevelController.Set(this, [this] { return engine::Ref(this); });
  GameManager::Instance().GameInit();
}
