/*
 * Each gate runs its action at once when its condition already holds, and otherwise leaves it with
 * `OnNext`.
 */
#include "foundation/state/gates.h"

#include <memory>
#include <utility>

#include "foundation/state/action_manager.h"
#include "foundation/state/game_manager.h"

void OnNext(engine::Action<>& event, engine::Action<> action) {
  const auto pending = std::make_shared<engine::Action<>>(std::move(action));
  // The action is taken out before it runs, so a raise from inside it finds an empty one.
  event.Add(engine::Owner::Nobody(), [pending] { std::exchange(*pending, {})(); });
}

void WhenTutorialsCompleted(engine::Action<> action) {
  ActionManager::AllTutorialsCompleted() ? action() : OnNext(ActionManager::OnAllTutorialsCompleted, action);
}

void WhenRunStarted(engine::Action<> action) {
  GameManager& game = GameManager::Instance();
  game.ExecuteGame() ? action() : OnNext(game.GameStart, action);
}
