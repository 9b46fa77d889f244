/*
 * Plays the achievements panel through the running game and compares the saved JSON, the live rows
 * and what can be tapped. Gains enter through PrefManager or ActionManager, are written at the end
 * of a frame or once a write interval is over, and are claimed with the Collect button. Remote
 * keys go into setup before the first StartMenu(); a later StartMenu() or Launch() plays a quit
 * and a return with the same data.
 */
#include "foundation/persistence/data_manager.h"
#include "foundation/state/owed_rewards.h"
#include "panels/achievements/achievement_element.h"
#include "panels/achievements/achievement_panel_controller.h"
#include "panels/achievements/achievement_panel_data_controller.h"
#include "support/reward_test.h"

namespace {

using enum AchievementType;

class AchievementsTest : public RewardTest {
 protected:
  static std::vector<AchievementElementData> Levels(AchievementType type) {
    return engine::resources::Load<AchievementScriptable>("Achievements/" + engine::EnumName(type))
        ->achievementElementData;
  }

  static int Gift(AchievementType type, int level) {
    return static_cast<int>(Levels(type).at(level).achievementGiftData.value);
  }

  // Sends the whole target as one gain, so a counter at zero passes this level and the lower ones
  // together.
  static void Reach(AchievementType type, int level) {
    ActionManager::UpdateAchievementData(type, static_cast<float>(Levels(type).at(level).targetValue));
  }

  // Reads the file again at each call, so it shows what has been written, not what still waits in
  // memory. The order is that of the set: 0 is Money, 1 Merge, 3 UseOffer.
  static auto Stored() {
    return DataManager::ReadJson<AchievementPanelSaveData>().value().at(0).elementSaveData;
  }
  // Inactive objects are included because rows are also examined while the panel is closed.
  static auto Rows() { return engine::FindComponents<AchievementElement>(engine::Inactive::Include); }

  void Collect() {
    Tap("Collect");
    Wait(kFlight);
  }
};

TEST_F(AchievementsTest, CountsGainsExactlyAndKeepsThemOverAQuit) {
  StartMenu();
  std::vector<AchievementType> types;
  for (const auto& record : Stored()) types.push_back(record->achievementType);
  EXPECT_EQ(types, (std::vector{Money, Merge, BuyWagon, UseOffer, DemolishBuilding}));

  Wait(AchievementPanelDataController::kCounterSeconds);
  // Above 2^24 a float cannot hold every whole number: 20,000,000 + 1 would round back, and the
  // three single gains would be lost. The 500 spent must not lower the count either.
  PrefManager::ChangeMoney(20'000'000);
  PrefManager::ChangeMoney(-500);
  for (int i = 0; i < 3; ++i) PrefManager::ChangeMoney(1);
  EXPECT_EQ(Stored()[0]->value, 0) << "a frame's changes are written once, at its end";
  Frame();
  EXPECT_EQ(Stored()[0]->value, 20'000'003);

  PrefManager::ChangeMoney(1);
  Frame();
  EXPECT_EQ(Stored()[0]->value, 20'000'003) << "a counter alone is written at most once a second";
  Wait(AchievementPanelDataController::kCounterSeconds);
  EXPECT_EQ(Stored()[0]->value, 20'000'004);

  // No frame follows this gain, so it has to be written by the quit itself.
  PrefManager::ChangeMoney(1);
  Launch();
  EXPECT_EQ(Stored()[0]->value, 20'000'005);
}

TEST_F(AchievementsTest, AClaimIsWrittenAtTheEndOfItsFrameWhileCountersWait) {
  StartMenu();
  Reach(UseOffer, 0);
  Wait(AchievementPanelDataController::kCounterSeconds);
  Open("Achievements");
  // The first merge takes the write that is due; the second falls into the next interval and would
  // wait there without the claim.
  ActionManager::UpdateAchievementData(Merge, 1);
  Frame();
  ActionManager::UpdateAchievementData(Merge, 1);
  Tap("Collect");
  EXPECT_EQ(Stored()[3]->level, 1);
  EXPECT_EQ(Stored()[1]->value, 2) << "the claim takes the waiting counters with it";
}

TEST_F(AchievementsTest, ClaimsTwoPassedLevelsInTurnWithTheRemoteMultiplier) {
  setup.remoteKeys.emplace_back("achievement_panel_gift_multiplier", "2");
  StartMenu();
  EXPECT_FALSE(IsVisible("Achievements/Face/Alert"));
  // Passing level 1 leaves levels 0 and 1 to claim. With the multiplier, gifts of 5 and 10 would
  // pay 30 gems.
  Reach(DemolishBuilding, 1);
  EXPECT_TRUE(IsVisible("Achievements/Face/Alert"));

  const int gems = PrefManager::GetGem();
  Open("Achievements");
  EXPECT_TRUE(IsPaused());
  Tap("Collect");
  ActionManager::UpdateAchievementData(DemolishBuilding, 1);
  EXPECT_FALSE(Rows().back()->IsCollectable()) << "progress must not offer the gift in flight again";
  Wait(kFlight);
  Collect();
  EXPECT_EQ(PrefManager::GetGem(), gems + 2 * (Gift(DemolishBuilding, 0) + Gift(DemolishBuilding, 1)));
  EXPECT_EQ(Sent("achievement_DemolishBuilding_2_collected"), 1);
  EXPECT_FALSE(CanPress("Collect"));
  EXPECT_FALSE(IsVisible("Achievements/Face/Alert"));

  Tap("Close");
  EXPECT_FALSE(IsPaused());
}

TEST_F(AchievementsTest, AnInterruptedClaimPaysOnceAndAdvancesOnce) {
  StartMenu();
  const int gems = PrefManager::GetGem();
  Reach(UseOffer, 0);
  Open("Achievements");
  Tap("Collect");
  // Starts again before kFlight is over, so the claim must hold although its flight was cut short.
  StartMenu();
  EXPECT_EQ(PrefManager::GetGem(), gems + Gift(UseOffer, 0));
  EXPECT_EQ(Stored()[3]->level, 1);
  EXPECT_FALSE(Rows()[3]->IsCollectable());
}

TEST_F(AchievementsTest, ACompletedSetGivesWayToTheNextAndTheLastHidesTheButton) {
  // A period of 23 h 59 min, one achievement in a set, then the list: two names make two sets.
  setup.remoteKeys.emplace_back("achievement_panel_funnel", "23:59;1;[Merge-UseOffer]");
  for (const AchievementType type : {Merge, UseOffer}) {
    StartMenu();
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0]->AchievementType(), type);
    const int levels = static_cast<int>(Levels(type).size());
    Reach(type, levels - 1);
    Open("Achievements");
    for (int level = 0; level < levels; ++level) Collect();
    EXPECT_FALSE(IsPaused());
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_TRUE(Rows()[0]->IsCompleted());
  }
  StartMenu();
  EXPECT_FALSE(Find("Achievements").ActiveSelf());
}

TEST_F(AchievementsTest, BuildingTheSetLeavesAnotherPanelsPauseAlone) {
  StartMenu();
  Open("Shop");
  // The shop holds the pause at this moment. Rebuilding must neither release it nor add a second
  // set of rows.
  The<AchievementPanelController>().Debug();
  Wait(0.3);
  EXPECT_TRUE(IsPaused());
  EXPECT_EQ(Rows().size(), 5u);
}

TEST_F(AchievementsTest, TheDayCycleTakesTheSetsInTurn) {
  setup.remoteKeys.emplace_back("achievement_panel_funnel", "0:1;1;[Merge-UseOffer]");
  StartMenu();
  The<AchievementPanelController>().CreateDailyAchievement();
  Wait(0.5);
  EXPECT_EQ(Rows().at(0)->AchievementType(), Merge);
  Wait(61);
  EXPECT_EQ(Rows().at(0)->AchievementType(), UseOffer);
  EXPECT_EQ(PrefManager::GetAchievementDayIndex(), 1);
}

TEST_F(AchievementsTest, AClockPutBackKeepsTheSetOnShowForOnePeriodAtMost) {
  using namespace std::chrono_literals;
  setup.remoteKeys.emplace_back("achievement_panel_funnel", "23:59;1;[Merge-UseOffer]");
  const auto setOnShow = [this](TimeSpan clockMove) {
    MoveClock(clockMove);
    StartMenu();
    The<AchievementPanelController>().CreateDailyAchievement();
    Wait(0.5);
    return std::pair(Rows().at(0)->AchievementType(), PrefManager::GetAchievementDayIndex());
  };
  // The moves add up. A day on, the 23:59 period is over and index 1 shows UseOffer. A day back,
  // the index stays and the period starts afresh, so the countdown is full again. One period later
  // index 2 wraps round to Merge.
  EXPECT_EQ(setOnShow(0s), std::pair(Merge, 0));
  EXPECT_EQ(setOnShow(24h), std::pair(UseOffer, 1));
  EXPECT_EQ(setOnShow(-24h), std::pair(UseOffer, 1));
  Open("Achievements");
  EXPECT_EQ(TextOf("AchievementsPanel/Panel/Countdown"), "Resets  In   23h 59m");
  EXPECT_EQ(setOnShow(23h + 59min), std::pair(Merge, 2));
}

TEST_F(AchievementsTest, MoneyThatWasStillFlyingAtAQuitCountsInTheNextLaunch) {
  StartMenu();
  std::ignore = OwedRewards::Record(CurrencyType::Money, 70);
  StartMenu();
  EXPECT_EQ(Stored()[0]->value, 70);
}

}  // namespace
