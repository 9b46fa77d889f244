/*
 * Lets the automatic player win two levels of a new game within set limits of time and purchases,
 * and checks that it gives up with an error when a level stalls.
 */
#include "playtest/auto_player.h"

#include <gmock/gmock.h>

#include "foundation/state/action_manager.h"
#include "foundation/state/pref_manager.h"
#include "support/game_test.h"

namespace {

using AutomaticPlayer = GameTest;

TEST_F(AutomaticPlayer, WinsTheFirstLevelsOfAFreshGameAtAGoodPace) {
  Boot();
  for (int level = 1; level <= 2; ++level) {
    const playtest::LevelReport report = playtest::AutoPlayer(*this).PlayLevel();
    EXPECT_EQ(report.won, level);
    EXPECT_GT(report.seconds, 20);
    EXPECT_LT(report.seconds, 60);
    EXPECT_GT(report.purchases, 1);
    EXPECT_EQ(PrefManager::GetLevel(), level + 1);
    EXPECT_FALSE(IsVisible("WinPanel"));
  }
}

TEST_F(AutomaticPlayer, FailsWhenTheLevelDoesNotGoOn) {
  StartRun();
  // Keeps the level from going on, so the player must throw instead of waiting forever.
  ActionManager::ChangeTimeScaleStatus(true);
  EXPECT_THAT([this] { playtest::AutoPlayer(*this).PlayLevel(); },
              testing::ThrowsMessage<playtest::Failure>(testing::HasSubstr("Stuck in level 1")));
}

}  // namespace
