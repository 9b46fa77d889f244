/*
 * Hides and locks the canvas group through its alpha and interactable flag, while the object
 * itself stays active.
 */
#include "gameplay/hud/game_start_item_activator.h"

#include "engine/scene/scene_object.h"
#include "foundation/state/game_manager.h"

void GameStartItemActivator::OnCreate() {
  canvasGroup = Object().GetComponent<engine::CanvasGroup>();
  GameManager::Instance().GameStart.Add(this, [this] { Show(true); });
  Show(false);
}

void GameStartItemActivator::Show(bool shown) {
  canvasGroup->alpha = shown ? 1 : 0;
  canvasGroup->interactable = shown;
}
