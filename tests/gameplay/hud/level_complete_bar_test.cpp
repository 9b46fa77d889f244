/*
 * Checks that fallen pieces fill the progress bar and earn bricks. StartStillRun starts a run that
 * stands still, and ReportFallen then raises the event for fallen pieces by hand; the first test
 * resumes the game instead and lets the real buildings collapse.
 */
#include "gameplay/hud/level_complete_bar.h"

#include "engine/ui/slider.h"
#include "foundation/framework/brovent_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/level_manager.h"
#include "foundation/state/level_scriptable.h"
#include "foundation/state/pref_manager.h"
#include "gameplay/buildings/building_controller.h"
#include "gameplay/buildings/buildings_manager.h"
#include "support/game_test.h"

namespace {

class ProgressBar : public GameTest {
 protected:
  /// Paused, so that no bullet arrives.
  void StartStillRun(LevelType type) {
    SkipIntroductions();
    Launch();
    Until("Play");
    EXPECT_FALSE(IsVisible("LevelProgress") || IsVisible("RunControls/TapBar"));
    // The type is set on the active level before Play is tapped, so the run starts with it.
    BroventManager::Instance().LevelManager()->activeLevel->levelType = type;
    ActionManager::ChangeTimeScaleStatus(true);
    Tap("Play");
    Wait(0.5);
    EXPECT_TRUE(IsVisible("LevelProgress") && IsVisible("RunControls/TapBar"));
  }

  static void ReportFallen(int pieces) {
    for (int i = 0; i < pieces; ++i) ActionManager::OnShattersCountChanged(1);
  }
};

TEST_F(ProgressBar, FillsWithTheLevelsPiecesAndEverySixthEarnsABrick) {
  StartStillRun(LevelType::Standard);
  const engine::Slider& bar = *The<LevelCompleteBar>().slider;
  const int pieces = The<BuildingsManager>().PiecesLeft();
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_EQ(bar.MaxValue(), pieces);

  ActionManager::ChangeTimeScaleStatus(false);
  for (const auto& building : ActionManager::GetAllBuilding()) building->AutoDemolish();
  Until("WinPanel", 60);
  Wait(2);
  EXPECT_EQ(bar.Value(), pieces);
  // Integer division drops the rest: 20 pieces earn 3 bricks.
  EXPECT_EQ(TextOf("LevelProgress"), "1 " + std::to_string(pieces / 6));
}

// The divider comes from the remote settings, so a zero has to be caught before it is divided by.
TEST_F(ProgressBar, ADividerOfZeroEarnsNothing) {
  setup.remoteKeys = {{"brick_earn_divider", "0"}};
  StartStillRun(LevelType::Collection);
  ReportFallen(12);
  EXPECT_EQ(PrefManager::BrickCount(), 0);
}

TEST_F(ProgressBar, EveryCollectionBonusIsPaidOnceEvenWhenTheyOverlapOrTheGameIsQuit) {
  StartStillRun(LevelType::Collection);
  ReportFallen(6);
  Wait(0.7);
  EXPECT_EQ(TextOf("BrickBonus"), "+10");
  ReportFallen(6);
  EXPECT_EQ(PrefManager::BrickCount(), 2);
  Wait(1.6);
  // Twelve pieces earned 2 bricks, and the two overlapping bonuses add 10 each, which makes 22.
  EXPECT_EQ(PrefManager::BrickCount(), 22);
  EXPECT_FALSE(Find("BrickBonus").ActiveSelf());

  ReportFallen(6);
  // The relaunch comes while the third bonus is still pending: 22 + 1 + 10 = 33.
  Launch();
  Wait(2);
  EXPECT_EQ(PrefManager::BrickCount(), 33);
}

}  // namespace
