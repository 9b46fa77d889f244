/*
 * Counts game time second by second from GameStart, adding each second both to its own total and
 * to the GameTime statistic.
 */
#include "panels/statistics/level_time_counter.h"

#include "foundation/state/action_manager.h"
#include "foundation/state/game_manager.h"

void LevelTimeCounter::OnCreate() {
  ActionManager::PassedGameTime.Set(this, [this] { return currentTime; });
  GameManager::Instance().GameStart.Add(this, [this] { StartRoutine(Count()); });
  // A count, not a flag: with an offer's pause open too it reaches 2, and a revive leaves 1, still
  // waiting.
  ActionManager::GameEnd.Add(this, [this](bool) { ++waitOtherProcess; });
  ActionManager::OnRevive.Add(this, [this] { --waitOtherProcess; });
}

engine::Routine LevelTimeCounter::Count() {
  const engine::Wait waitPerSecond = engine::Seconds(1);
  while (true) {
    while (waitOtherProcess > 0) co_await engine::NextFrame();
    co_await waitPerSecond;
    ++currentTime;
    ActionManager::AddStatisticInfo(StatisticCardType::GameTime, 1);
  }
}
