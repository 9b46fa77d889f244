/*
 * Ends a run by a win or a loss and checks the panels that follow, the revive offer, the gems, the
 * level number and the time scale. The fixture starts the run in its constructor, so each test
 * begins in the middle of play.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/pref_manager.h"
#include "gameplay/level/game_end_screens.h"
#include "gameplay/level/revive_panel.h"
#include "support/game_test.h"

namespace {

class LevelEnd : public GameTest {
 protected:
  LevelEnd() { StartRun(); }

  /// Ends the run, and lets its panel pop in and settle under the finger.
  void End(bool win) {
    ActionManager::GameEnd(win);
    Wait(1);
  }

  void ExpectRetryPlaysTheSameLevel() {
    Tap("FailPanel/Retry");
    Until("Play");
    EXPECT_EQ(PrefManager::GetLevel(), 1);
  }
};

TEST_F(LevelEnd, AWinShowsItsPanelEvenInAPauseAndADoublePressOnNextAdvancesOneLevel) {
  ActionManager::ChangeTimeScaleStatus(true);
  ActionManager::GameEnd(true);
  Frames(3);
  // The win does not finish the game at once, and the wait for it must pass although the time
  // scale is zero.
  EXPECT_TRUE(GameManager::Instance().ExecuteGame());
  Wait(1);
  EXPECT_TRUE(GameManager::Instance().IsGameFinish());
  ASSERT_TRUE(CanPress("Next"));

  // The action is copied, so the second press does not depend on the screen still being there.
  const engine::Action<> press = The<GameWinScreen>().nextButton->clicked;
  press();
  press();
  Until("Play");
  EXPECT_EQ(PrefManager::GetLevel(), 2);
  EXPECT_EQ(engine::time::Scale(), 1);
}

TEST_F(LevelEnd, TheFirstLossCanBeBoughtOffAndTheSecondFails) {
  const int price = The<RevivePanel>().revivePrice;
  // One gem short is the nearest case that has to be refused, and nothing may be deducted.
  PrefManager::SetDiamond(price - 1);
  End(false);
  Tap("ReviveForGems");
  Wait(0.5);
  EXPECT_THAT(VisibleTexts(), testing::Contains("Not enough gem!"));
  EXPECT_EQ(PrefManager::GetGem(), price - 1);

  PrefManager::SetDiamond(price);
  Tap("ReviveForGems");
  EXPECT_EQ(PrefManager::GetGem(), 0);
  // The full countdown passes, which shows that the purchase stopped it.
  Wait(The<RevivePanel>().reviveSeconds);
  EXPECT_FALSE(IsVisible("RevivePanel") || IsVisible("FailPanel") || IsVisible("LevelEnd/Dimmer"));
  EXPECT_TRUE(GameManager::Instance().ExecuteGame());

  End(false);
  // The revive is used up, so a second loss finishes the game without another offer.
  EXPECT_TRUE(GameManager::Instance().IsGameFinish());
  ExpectRetryPlaysTheSameLevel();
}

TEST_F(LevelEnd, AReviveThatIsNotTakenRunsOutIntoTheFailPanel) {
  End(false);
  EXPECT_TRUE(CanPress("ReviveFree"));
  Wait(The<RevivePanel>().reviveSeconds);
  EXPECT_FALSE(IsVisible("RevivePanel"));
  ExpectRetryPlaysTheSameLevel();
}

TEST_F(LevelEnd, AReviveLeavesAnotherPanelsPauseAlone) {
  ActionManager::ChangeTimeScaleStatus(true);
  End(false);
  Tap("ReviveFree");
  EXPECT_FALSE(IsVisible("RevivePanel"));
  // The pause was set before the loss, so closing the revive panel must leave the scale at zero.
  EXPECT_EQ(engine::time::Scale(), 0);
}

TEST_F(LevelEnd, AWinBehindTheRevivePanelTakesItsPlace) {
  End(false);
  End(true);
  EXPECT_FALSE(IsVisible("RevivePanel"));
  // The countdown of the replaced panel would end here and must not turn the win into a loss.
  Wait(The<RevivePanel>().reviveSeconds);
  EXPECT_TRUE(CanPress("Next"));
}

}  // namespace
