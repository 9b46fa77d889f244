#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"

namespace BroventGames {

/// The play state of the game scene: menu, run, finished. Only a restart leads back, with a new one.
class GameManager final : public engine::Component {
 public:
  engine::Action<> GameInit;     ///< The level is in place.
  engine::Action<> GameStart;    ///< The player pressed Play.
  engine::Action<> FinishEnter;  ///< The player reached a finish line.
  engine::Action<> GameWin;      ///< The win panel is due.
  engine::Action<> GameFail;     ///< The fail panel is due.
  engine::Action<> GameRestart;  ///< The scene is about to be reloaded; the hub is empty already.

  /// Made and woken on first use in each scene. Do not place one in a scene: that one is never woken.
  static GameManager& Instance();

  /// Adds the handlers that keep the flags, ahead of anybody else's.
  void WakeUp();

  bool IsGameStarted() const { return gameStarted; }
  bool IsGameFinish() const { return gameFinished; }
  bool IsFinishEnter() const { return finishEntered; }

  /// A run is in progress.
  bool ExecuteGame() const { return gameStarted && !gameFinished; }

  // Each of these reloads the game scene, and does nothing once a scene load is pending.

  void NextLevel();
  void PreviousLevel();
  void RestartLevel();

 private:
  void Initialize() { gameStarted = true; }
  void Game_Win() { gameFinished = true; }
  void Game_Fail() { gameFinished = true; }
  void MoveToLevel(void (*changeLevelNumber)());

  bool gameStarted = false;
  bool gameFinished = false;
  bool finishEntered = false;
};

}  // namespace BroventGames

using BroventGames::GameManager;
