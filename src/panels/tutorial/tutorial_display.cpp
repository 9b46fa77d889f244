/*
 * Subscribes one close callback to four events under the given owner, wrapped where the event
 * passes an argument that the callback does not take.
 */
#include "panels/tutorial/tutorial_display.h"

#include "foundation/state/action_manager.h"

void OnTutorialClosed(engine::Owner owner, const std::function<void()>& close) {
  const auto closeAnyway = [close](auto) { close(); };
  ActionManager::OnTutorialStepCompleted.Add(owner, closeAnyway);
  ActionManager::OnExtraTutorialStepCompleted.Add(owner, closeAnyway);
  ActionManager::OnAllTutorialsCompleted.Add(owner, close);
  ActionManager::GameEnd.Add(owner, closeAnyway);
}
