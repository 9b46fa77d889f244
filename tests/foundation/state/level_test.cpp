#include <set>

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "foundation/foundation_test.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/pref_manager.h"

namespace {

using engine::SceneObject;

struct Root final : engine::Component, ILevelRoot {
  std::shared_ptr<LevelScriptable> level;
  void SetActiveLevelScriptable(std::shared_ptr<LevelScriptable> asset) override { level = asset; }
};

/// Reads its difficulty as it is created, which is while the framework root wakes.
struct Building final : engine::Component, ILevelBuilding {
  // Starts at -1 so that a loop count of 0 can be told from one that was never read.
  int loopCount = -1;
  LevelDifficultyElement difficulty;

  int ShatterCount() const override { return 4; }
  void OnCreate() override {
    loopCount = BroventManager::Instance().LevelManager()->LoopCount();
    difficulty = RemoteManager::Instance().GetLevelDifficultyElement();
  }
};

// Two houses with 4 pieces each, the 8 pieces that the summary test counts on.
const engine::Template kTown("Town", [](SceneObject& root) {
  root.AddComponent<Root>();
  for (int i = 0; i < 2; ++i) SceneObject::Create("House", root.Transform()).AddComponent<Building>();
});

class LevelTest : public FoundationTest {
 protected:
  /// The number of the asset that is played at that level; 0 for none.
  int AssetAt(int levelNumber) {
    // Saved before the reload, because the active level is chosen when the scene starts again.
    PrefManager::SetLevel(levelNumber);
    Reload();
    const auto& active = BroventManager::Instance().LevelManager()->activeLevel;
    return active ? active->NumericPart() : 0;
  }
};

TEST_F(LevelTest, TheLoopOrderTakesOverByAbsoluteLevelNumber) {
  // Up to 30 the level plays its own asset. Above that the loop order, which repeats after 30
  // entries, is indexed by the level number itself: 31 and 61 both take its first entry, 27, and
  // 60 its last, 21. Numbers below 1 count as 1.
  for (const auto& [level, asset] :
       {std::pair{1, 1}, {30, 30}, {31, 27}, {32, 10}, {60, 21}, {61, 27}, {-4, 1}}) {
    EXPECT_EQ(AssetAt(level), asset) << level;
  }
  SetRemote({{"level_funnel", "99-3"}});
  // No asset has the number 99, so level 1 takes the loop order's first entry. Level 3 lies past
  // the two remote entries and takes the loop order's third, 17, not its first.
  EXPECT_EQ(AssetAt(1), 27);
  EXPECT_EQ(AssetAt(2), 3);
  EXPECT_EQ(AssetAt(3), 17);
}

TEST_F(LevelTest, AnOrderThatNamesNoLevelGivesWayToTheBuiltInOne) {
  // The loop order's first town, at level 1, would be far too strong for a new train.
  SetRemote({{"level_funnel", "0"}});
  EXPECT_EQ(AssetAt(1), 1);
  EXPECT_EQ(AssetAt(2), 2);
  SetRemote({{"level_funnel", "0-99"}, {"loop_level_funnel", "98-0"}});
  EXPECT_EQ(AssetAt(1), 1);
  EXPECT_EQ(AssetAt(31), 27);
  // Each order is tried on more than one reload in places, yet it is reported a single time.
  for (const char* order : {R"("0" is unusable ("level_funnel" names no level))",
                            R"("0-99" is unusable ("level_funnel" names no level))",
                            R"("98-0" is unusable ("loop_level_funnel" names no level))"}) {
    EXPECT_EQ(log.Count(order), 1) << order;
  }
}

TEST_F(LevelTest, WhereNeitherRemoteOrderNamesALevelTheBuiltInOrdersChooseIt) {
  SetRemote({{"level_funnel", "5"}, {"loop_level_funnel", "4-99"}});
  // Level 1 takes the 5. Level 2 falls on 99 in the loop order, which names no asset, and so gets
  // the built-in level 2. Level 3 wraps round to the loop order's first entry, 4.
  EXPECT_EQ(AssetAt(1), 5);
  EXPECT_EQ(AssetAt(2), 2);
  EXPECT_EQ(AssetAt(3), 4);
  EXPECT_EQ(log.Count("without a town"), 1) << "once for each pair of orders";
  EXPECT_TRUE(log.Contains(R"("4-99" of "loop_level_funnel")"));
}

TEST_F(LevelTest, AMalformedOrderGivesWayToTheBuiltInOne) {
  SetRemote({{"level_funnel", "5-x"}, {"loop_level_funnel", ""}});
  // One unreadable entry spoils the whole order: the valid 5 before it isn't used either.
  EXPECT_EQ(AssetAt(1), 1);
  EXPECT_EQ(AssetAt(31), 27);
  EXPECT_TRUE(log.Contains("5-x"));
}

TEST_F(LevelTest, ALevelIsBuiltWithItsOwnLoopCountAndDifficultyAndReplacesAStrayOne) {
  // Level 31 plays asset 27, so that asset needs the town, and it needs it before Instance()
  // builds the level.
  Level(27)->levelPrefab = kTown;
  PrefManager::SetLevel(31);
  // A Ref becomes empty once its object is destroyed, which shows that the stray root was removed
  // and not just switched off.
  const engine::Ref stray = &SceneObject::Create("Stray").AddComponent<Root>();
  BroventManager::Instance();

  EXPECT_FALSE(stray);
  EXPECT_EQ(engine::FindComponents<Root>().size(), 1u);
  EXPECT_EQ(The<Root>().level, levels->activeLevel);
  // Level 31 is in its first loop. The building read this during its own creation, so the count
  // must be known before the town is made.
  EXPECT_EQ(The<Building>().loopCount, 1);
  EXPECT_EQ(The<Building>().difficulty, (LevelDifficultyElement{600, 30}));

  SetRemote({{"level_difficulty_funnel", "1,2_3,4"}});
  // Asset 27 still has the town, so a new building reads the values: no loop yet, and the second
  // of the two remote pairs.
  AssetAt(27);
  EXPECT_EQ(The<Building>().loopCount, 0);
  EXPECT_EQ(The<Building>().difficulty, (LevelDifficultyElement{3, 4}));
}

TEST_F(LevelTest, LevelTypesComeFromTheAssetsWithoutBuildingThem) {
  Level(8)->levelType = LevelType::Collection;
  Level(8)->levelPrefab = kTown;
  SetRemote({{"level_funnel", "1-8-99"}, {"loop_level_funnel", "8-98-98"}});
  BroventManager::Instance();
  using enum LevelType;
  // Level 3 falls on 99, then on 98 in the loop order, and ends at the built-in level 3, a
  // standard one. Level 4 wraps round to the loop order's first entry, 8, the collection level.
  EXPECT_EQ(ActionManager::GetLevelTypes(1, 4), (std::vector{Standard, Collection, Standard, Collection}));
  // Inactive objects are searched too, so a town that was built and then hidden would also be
  // found.
  EXPECT_FALSE(engine::FindComponent<Root>(engine::Inactive::Include));
}

TEST_F(LevelTest, EachCardDropsOncePerRun) {
  using enum InventoryElementType;
  Level(1)->dropCardTypes = {Speed, Income};
  for (int run = 0; run < 2; ++run) {
    AssetAt(1);
    LevelScriptable& level = *levels->activeLevel;
    // The draw is random, so a set compares the two cards regardless of order. The second run
    // shows that the cards are available again after a reload.
    EXPECT_EQ((std::set{level.GetRandomCardType(), level.GetRandomCardType()}), (std::set{Speed, Income}));
    EXPECT_EQ(level.GetRandomCardType(), None);
  }
}

TEST_F(LevelTest, TheSummaryCountsTheTemplatesPieces) {
  LevelScriptable& level = *Level(2);
  level.levelPrefab = kTown;
  level.shatterMoney = 5;
  level.shatterHealth = 1.5f;
  level.UpdateData();
  // Two buildings of 4 pieces make 8; 8 * 5 is 40 money and 8 * 1.5 is 12 health.
  EXPECT_EQ(std::tie(level.buildingCount, level.shatterCount, level.totalMoney, level.totalHealth),
            std::tuple(2, 8, 40, 12.f));
}

TEST_F(LevelTest, ARunLastsFromItsStartToItsWinOrFailure) {
  // Winning and failing are members of the same type, so one loop checks both. The reload gives
  // each its own game that hasn't started.
  for (const auto end : {&GameManager::GameWin, &GameManager::GameFail}) {
    Reload();
    GameManager& game = GameManager::Instance();
    EXPECT_FALSE(game.ExecuteGame());
    bool runningForOthers = false;
    // The game must already count as running when its listeners hear of the start.
    game.GameStart.Add(game, [&] { runningForOthers = game.ExecuteGame(); });
    game.GameStart();
    EXPECT_TRUE(runningForOthers);
    (game.*end)();
    // Started stays true after the end, so that flag alone doesn't tell whether a run is going on.
    EXPECT_TRUE(game.IsGameStarted() && game.IsGameFinish());
    EXPECT_FALSE(game.ExecuteGame());
  }
}

TEST_F(LevelTest, NextLevelAdvancesOnceAndLeavesNothingOfTheOldScene) {
  const engine::Ref old = &GameManager::Instance();
  bool hubWasSet = true;
  // Records whether the hub still had its handler when the restart was announced; it has to be
  // cleared by then.
  old->GameRestart.Add(old, [&] { hubWasSet = static_cast<bool>(ActionManager::ChangeTimeScaleStatus); });
  // Nobody owns this tween and it would last 9 seconds, so only the change of scene can have ended
  // it.
  const auto tween = engine::tween::Value(engine::Owner::Nobody(), 0.f, 1.f, 9, [](float) {});
  ActionManager::ChangeTimeScaleStatus(true);
  old->NextLevel();
  // The second call in the same scene must not count: the level goes from 1 to 2, not to 3.
  old->NextLevel();
  Frame();

  EXPECT_FALSE(old || tween || hubWasSet);
  EXPECT_EQ(engine::time::Scale(), 1);
  EXPECT_EQ(The<TimeScaleController>().StopRequestCount(), 0);
  EXPECT_EQ(PrefManager::GetLevel(), 2);
  EXPECT_TRUE(PrefManager::IsByPass());

  // The first step goes from level 2 to 1, the second shows that 1 is the lowest.
  for (int step = 0; step < 2; ++step) {
    GameManager::Instance().PreviousLevel();
    Frame();
    EXPECT_EQ(PrefManager::GetLevel(), 1);
  }
}

}  // namespace
