/*
 * Plays through the game's own advertisements by tapping their buttons, with no scripted mediation
 * behind them. The tests cover a rewarded one that is skipped, paused and then watched, the
 * interstitial that follows it, the banner's turns, and entitlements read from a settings file.
 * Settings and remote keys have to be in place before the launch, and timings are taken on the
 * stepped clock.
 */
#include "engine/core/time.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/pref_manager.h"
#include "support/files.h"
#include "support/game_test.h"

namespace {

class HouseAdsTest : public GameTest, public engine::Tracked {
 protected:
  static constexpr double kUntilStocked = 4.2;

  static int WagonsBought() { return PrefManager::GetIncrementButtonLevel(IncrementButtonType::AddWagon); }
};

TEST_F(HouseAdsTest, AnUpgradeIsEarnedByWatchingToTheEndAndAnInterstitialFollows) {
  // So many wagons bought that the next is far too dear.
  constexpr int kBought = 50;
  setup.remoteKeys.emplace_back("interstitial_first_time", "2");
  StartRun();
  PrefManager::SetIncrementButtonLevel(IncrementButtonType::AddWagon, kBought);
  // The level is loaded again so that the scene starts from the fifty wagons just stored.
  GameManager::Instance().RestartLevel();
  Wait(kUntilStocked);
  Tap("Play");
  Wait(1);

  Tap("AddWagon");
  Wait(4.5);
  EXPECT_EQ(engine::time::Scale(), 0);
  // The advertisement runs 5 s, so after 4.5 s half a second is left and is shown rounded up.
  EXPECT_EQ(TextOf("RewardedAd/SafeArea/Countdown/Progress"), "Reward in 1");
  EXPECT_FALSE(IsVisible("AdClose") || CanPress("AddWagon"));
  Tap("AdSkip");
  Wait(0.3);
  EXPECT_EQ(std::ranges::count(VisibleTexts(), "Ad is not completed!"), 1);
  EXPECT_EQ(WagonsBought(), kBought);

  Tap("AddWagon");
  // The second spent in the background must not count towards the reward: the full 5 s are still
  // due after the return.
  engine::Engine::Current().pauseChanged(true);
  Wait(1);
  engine::Engine::Current().pauseChanged(false);
  const double resumed = Elapsed();
  Until("AdClose");
  EXPECT_NEAR(Elapsed() - resumed, 5, 0.1);
  Tap("AdClose");
  Frame();
  EXPECT_EQ(WagonsBought(), kBought + 1);
  EXPECT_EQ(engine::time::Scale(), 1);

  // The cooldown is 2 s from the reward and the notice lasts 3 s, so either limit leaves a second
  // to spare.
  Until("CoffeeBreak/Panel", 3);
  Until("InterstitialAd", 4);
  EXPECT_EQ(engine::time::Scale(), 0);
  Tap("AdClose");
  Frame();
  EXPECT_EQ(engine::time::Scale(), 1);
  EXPECT_FALSE(IsVisible("InterstitialAd"));
}

TEST_F(HouseAdsTest, TheBannerSurvivesARestartAndTakesTurns) {
  SkipIntroductions();
  Launch();
  Until("BannerAd");
  const std::string first = TextOf("BannerAd");
  GameManager::Instance().RestartLevel();
  Frames(2);
  EXPECT_EQ(TextOf("BannerAd"), first);
  // Play is paused here, so the banner has to take its turns on time that does not stop with the
  // game.
  ActionManager::ChangeTimeScaleStatus(true);
  Wait(30);
  EXPECT_NE(TextOf("BannerAd"), first);
  ActionManager::OnNoADStatusChanged(true);
  EXPECT_FALSE(IsVisible("BannerAd"));
}

TEST_F(HouseAdsTest, EntitlementsAreAnnouncedInEveryScene) {
  WriteFile(DataFolder() / "settings.json",
            R"({"entitlements": ["IncomeBoost", "NoAds", "AutoTap", "AutoTap"]})");
  SkipIntroductions();
  Launch();
  for (int scene = 0; scene < 2; ++scene) {
    std::vector<ShopItemType> announced;
    // The list is new in both rounds, so the second scene has to announce the items again.
    ActionManager::OnShopItemActivated.Add(this, [&](ShopItemType item) { announced.push_back(item); });
    Wait(2.5);
    EXPECT_FALSE(IsVisible("BannerAd"));
    EXPECT_TRUE(announced.empty());
    Tap("Play");
    Wait(1.5);
    // The repeated AutoTap is announced once, the order is not the file's, and NoAds is missing
    // here because it shows in the absent banner instead.
    EXPECT_EQ(announced, (std::vector{ShopItemType::AutoTap, ShopItemType::IncomeBoost}));
    EXPECT_GT(ActionManager::GetTapAmount(), 0);
    EXPECT_TRUE(IsVisible("IncomeOffer"));
    EXPECT_FALSE(IsVisible("AutoTapOffer")) << "it would give nothing";
    GameManager::Instance().RestartLevel();
    Frame();
  }
}

}  // namespace
