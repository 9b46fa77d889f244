/*
 * Ends runs at chosen moments and compares the statistics panel, the stored record and the game
 * clock with the seconds played; a further test checks the level map against the stored level. The
 * clock counts in whole seconds, and one that has begun still counts when the run ends, so the
 * waits stop between seconds on purpose.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/state/action_manager.h"
#include "panels/levelmap/level_map_bar.h"
#include "support/game_test.h"

namespace {

using testing::HasSubstr;

class Statistics : public GameTest {
 protected:
  void Win() {
    ActionManager::GameEnd(true);
    Wait(0.5);
  }
};

TEST_F(Statistics, OnlyALongerTimeIsCrownedAndStored) {
  // The run lasts 3 counted seconds: it beats an empty record and "2", but only equals "3", which
  // earns no crown. The store reads "3" afterwards in all three cases.
  for (const auto& [record, crowned] : {std::pair{"", true}, {"2", true}, {"3", false}}) {
    SCOPED_TRACE(record);
    setup.prefs["GameTime"] = record;
    StartRun();
    // The win falls within the third second, so 2.2 seconds are shown as 00:03.
    Wait(2.2);
    Win();
    EXPECT_EQ(TextOf("Statistics/Level"), "Level 1");
    EXPECT_EQ(TextOf("Clock/Time"), "00:03");
    EXPECT_EQ(TextOf("Statistics/Cards"), "On the rails: 00:00:03");
    EXPECT_EQ(IsVisible("Clock/Crown"), crowned);
    EXPECT_EQ(Prefs().GetString("GameTime"), "3");
  }
  EXPECT_THAT(platform::Current().files.Read("analytics.jsonl"), HasSubstr("lvl_1_time_3"));
}

TEST_F(Statistics, AWinBeforeTheFirstSecondShowsNoTime) {
  SkipIntroductions();
  Launch();
  Wait(2);
  Tap("Play");
  Win();
  EXPECT_EQ(TextOf("Statistics/Level"), "Level 1");
  EXPECT_EQ(TextOf("Clock/Time"), "00:00");
  EXPECT_EQ(TextOf("Statistics/Cards"), "");
  EXPECT_FALSE(IsVisible("Crown"));
}

TEST_F(Statistics, TheClockStandsStillInAPauseAndBetweenALossAndTheRevive) {
  StartRun();
  Wait(0.5);
  ActionManager::ChangeTimeScaleStatus(true);
  Wait(2);
  ActionManager::ChangeTimeScaleStatus(false);
  // Two of the 2.5 seconds waited were paused and must add nothing.
  EXPECT_EQ(ActionManager::PassedGameTime(), 1);

  // Three seconds of waiting add just the one under way, taking 1 to 2; the 1.5 seconds after the
  // revive then bring 3.
  ActionManager::GameEnd(false);
  Wait(3);
  EXPECT_EQ(ActionManager::PassedGameTime(), 2) << "The second that had begun still counts";
  Tap("ReviveFree");
  Wait(1.5);
  EXPECT_EQ(ActionManager::PassedGameTime(), 3);
}

using LevelMap = GameTest;

TEST_F(LevelMap, ShowsTheGroupOfTheStoredLevelWithGiftsForCollectionLevels) {
  setup.prefs["Level"] = 7;
  StartRun();
  const auto& map = The<LevelMapBar>();
  EXPECT_TRUE(IsVisible("LevelMap"));
  // Level 7 is the third of the group 5 to 8, so two levels are passed and the bar is filled by
  // two steps.
  EXPECT_FLOAT_EQ(map.fillImage->fillAmount, 2 * map.fillAmountPerLevel);
  ASSERT_EQ(map.CreatedElements().size(), 4u);

  const std::vector<LevelType> types = ActionManager::GetLevelTypes(5, 4);
  for (int level = 5; level <= 8; ++level) {
    const auto marker = map.CreatedElements()[level - 5];
    EXPECT_EQ(marker->Transform().LocalScale().x > 1, level == 7);
    const auto info = marker.As<LevelMapLevelInfo>();
    // A marker for a collection level carries no LevelMapLevelInfo, so it has no number or colour
    // to compare.
    ASSERT_EQ(!info, types[level - 5] == LevelType::Collection);
    if (!info) continue;
    EXPECT_EQ(info->levelTMP->text, std::to_string(level));
    EXPECT_EQ(info->bgImage->color == info->passedElementColor, level < 7);
  }
}

}  // namespace
