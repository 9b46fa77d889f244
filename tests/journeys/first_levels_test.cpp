/*
 * Follows a new player through the first levels, and through the first minute in a real window.
 * Both tests end by launching again and reading what was saved, as that is what the player would
 * find the next day.
 */
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/pref_manager.h"
#include "journeys/journey_test.h"
#include "playtest/state.h"
#include "support/panel_buttons.h"
#include "support/shell_command.h"

namespace {

class NewPlayer : public JourneyTest {
 protected:
  /// A panel covers its button and pauses the game, and gives both back.
  void Visit(std::string_view button) {
    SCOPED_TRACE(button);
    PressWhenReady(button);
    Wait(1);
    EXPECT_EQ(engine::time::Scale(), 0);
    EXPECT_FALSE(CanPress(button));
    PressWhenReady("Close");
    // Closing must give back both the button and the running clock before the next visit starts.
    Until([&] { return CanPress(button) && engine::time::Scale() == 1; });
  }
};

TEST_F(NewPlayer, ReachesLevelFiveOpensEveryPanelAndFindsAllAgainAfterARelaunch) {
  Boot();
  while (PrefManager::GetLevel() < 5) WinALevel();
  EXPECT_TRUE(ActionManager::AllTutorialsCompleted());
  EXPECT_EQ(PrefManager::GetDailyGiftIndex(), 1);
  EXPECT_EQ(PrefManager::AllTimeSpinCount(), 1);

  Wait(2);
  if (IsVisible("AdClose")) Tap("AdClose");
  // A button that waits for the run is visited once a run has begun.
  std::vector<std::string> inRun;
  // Buttons not visible in the menu are put aside and visited at the end, once a run is on.
  for (const std::string& button : PanelButtons())
    IsVisible(button) ? Visit(button) : inRun.push_back(button);
  const int bricks = PrefManager::BrickCount();
  Hold("Star", 1);
  Wait(4);
  EXPECT_LT(PrefManager::BrickCount(), bricks);

  // Taken just before the relaunch, after the panels and the star have changed the holdings.
  const Holdings owned = Holdings::Now();
  const platform::Json train = *playtest::State(*this).Find("wagons");
  Launch();
  Until([] { return CanPress("Play"); });
  EXPECT_EQ(Holdings::Now(), owned);
  EXPECT_EQ(playtest::State(*this).Find("wagons")->Dump(), train.Dump());
  Tap("Play");
  Wait(2);
  EXPECT_FALSE(IsVisible("TutorialHand"));
  for (const std::string& button : inRun) Visit(button);
}

TEST_F(NewPlayer, ClicksThroughTheFirstMinuteInARealWindow) {
  // A rehearsal without a window finds where the buttons are.
  const std::pair<const char*, const char*> steps[]{
      {"Claim", "daily_gift_collect"}, {"Play", "level_started"}, {"TutorialWindow", "inc_btn_"}};
  std::string clicks;
  // The same size as the window gets below, so that the pixels found here fit there.
  setup.options.screen.size = {360, 780};
  Launch();
  for (const auto& [button, event] : steps) {
    Until([&] { return CanPress(button); });
    Wait(1);
    const engine::Vec2i pixel = playtest::FlipRows(playtest::TouchPoint(Find(button)).value());
    // Each step adds a position and the event to expect from it, as in " 180 400 level_started".
    clicks += fmt::format(" {} {} {}", pixel.x, pixel.y, event);
    Tap(button);
  }
  const playtest::TemporaryFolder nothing;
  // Restoring from an empty folder wipes the rehearsal's progress, and the window starts with a
  // new game.
  RestoreFrom(nothing.Path());

  const Outcome outcome = RunInShell(
      fmt::format("xvfb-run -a -s '-screen 0 1280x1280x24' '{}' '{}' '{}' 360x780{}", PLAY_IN_WINDOW_SCRIPT,
                  engine::resources::InstalledFile("rubbleline").string(), DataFolder().string(), clicks));
  ASSERT_EQ(outcome.status, 0) << outcome.output;

  Launch();
  EXPECT_EQ(PrefManager::GetDailyGiftIndex(), 1);
  // The first wagon of level 0 is worth 1, so 2 means that the click on the upgrade really bought
  // something.
  EXPECT_GE(Holdings::Now().trainWorth, 2);
}

}  // namespace
