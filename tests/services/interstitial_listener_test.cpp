/*
 * Checks the cadence of interstitials by the time at which ShowInterstitial reaches the scripted
 * mediation. A rewarded advertisement starts a cooldown of 4 s, or 2 s once a break is recorded,
 * and the notice adds 3 s unless it is switched off. Holds stop that count in whole seconds: the
 * second under way still runs out.
 */
#include "services/ads/interstitial_listener.h"

#include "foundation/state/game_manager.h"
#include "foundation/state/pref_manager.h"
#include "services/scripted_ads_test.h"

namespace {

constexpr double kSlack = 0.1;
constexpr double kCoffeeBreak = 3;  ///< The notice's countdown, before the interstitial is asked for.

class InterstitialTest : public ScriptedAdsTest {
 protected:
  InterstitialTest() { QuickCadence(); }

  // Compares with the count at the start, so earlier interstitials do not matter. The call itself
  // moves the clock on by 5 s.
  bool StaysQuiet() {
    const int shown = Ads().Count("ShowInterstitial");
    Wait(5);
    return Ads().Count("ShowInterstitial") == shown;
  }
};

TEST_F(InterstitialTest, StartsWithTheFirstRewardAndGoesOnAcrossLevels) {
  LaunchStocked();
  EXPECT_TRUE(StaysQuiet());
  WatchRewarded();
  EXPECT_NEAR(SecondsUntil("ShowInterstitial"), 4 + kCoffeeBreak, kSlack);
  EXPECT_TRUE(Paused() && PrefManager::IsFirstInterCompleted());

  CloseInterstitial();
  GameManager::Instance().RestartLevel();
  EXPECT_NEAR(SecondsUntil("ShowInterstitial"), 2 + kCoffeeBreak, kSlack);

  // One that is not ready costs another whole cooldown, from the moment it was asked for.
  Ads().interstitial.closed(kInterstitial);
  // The break is refused at 2 s and a new cooldown starts there. Half a second of it is gone when
  // the interstitial becomes ready, which leaves 1.5 s and the notice's 3 s.
  Wait(2 + 0.5);
  Ads().interstitial.ready(kInterstitial);
  EXPECT_NEAR(SecondsUntil("ShowInterstitial"), 2 - 0.5 + kCoffeeBreak, kSlack);
}

TEST_F(InterstitialTest, RewardedAdvertisementsAndHoldsFreezeTheCount) {
  LaunchStocked();
  // Without the notice, the times below are the cooldown alone. The listener belongs to the
  // launched game, so this has to follow the launch.
  The<InterstitialListener>().hasCoffeeBreak = false;
  WatchRewarded();
  Wait(1.5);
  RequestRewarded();
  EXPECT_TRUE(StaysQuiet());
  EndRewarded(false);
  // The hold began at 1.5 s and the second under way ran out, so 4 - 2 = 2 s remain.
  EXPECT_NEAR(SecondsUntil("ShowInterstitial"), 2, kSlack);

  CloseInterstitial();
  Wait(1.5);
  WatchRewarded();
  EXPECT_NEAR(SecondsUntil("ShowInterstitial"), 4, kSlack) << "a reward starts it afresh";
  // With the notice off no first break is recorded, so the cooldown stays at 4 s throughout this
  // test.
  EXPECT_FALSE(PrefManager::IsFirstInterCompleted());

  CloseInterstitial();
  // The hold cuts into the fourth and last second, so nothing is left to count when it is
  // released.
  Wait(3.5);
  ActionManager::ControlInterstitialTimer(true);
  EXPECT_TRUE(StaysQuiet());
  ActionManager::ControlInterstitialTimer(false);
  EXPECT_LT(SecondsUntil("ShowInterstitial"), kSlack);
}

TEST_F(InterstitialTest, AHoldThatIsOpenWhenTheSceneReloadsEndsWithIt) {
  LaunchStocked();
  WatchRewarded();
  Wait(1.5);
  Tap("Settings");
  ASSERT_TRUE(IsVisible("SettingsPanel/Panel"));
  EXPECT_TRUE(StaysQuiet());

  // The panel goes with its scene without closing. Two seconds were counted, the second of them cut into.
  GameManager::Instance().RestartLevel();
  EXPECT_NEAR(SecondsUntil("ShowInterstitial"), 2 + kCoffeeBreak, kSlack);
}

TEST_F(InterstitialTest, NoAdsOrTheRemoteSwitchEndsThem) {
  LaunchStocked();
  WatchRewarded();
  ActionManager::OnNoADStatusChanged(true);
  // Turning advertisements back on does not restart a cadence that was ended.
  ActionManager::OnNoADStatusChanged(false);
  EXPECT_TRUE(StaysQuiet());

  setup.remoteKeys.emplace_back("interstitial_active", "false");
  LaunchStocked();
  WatchRewarded();
  EXPECT_TRUE(StaysQuiet());
}

TEST_F(InterstitialTest, ARefusalWithoutACooldownDoesNotAskWithoutEnd) {
  // The last key is the interstitial_time that QuickCadence added, so the regular cooldown becomes
  // zero; the preference below makes it apply from the first break.
  setup.remoteKeys.back().second = "0";
  setup.prefs["first_inter_completed"] = 1;
  LaunchStocked();
  Ads().interstitial.loadFailed(kError);
  WatchRewarded();
  Wait(1.5);
  Ads().interstitial.ready(kInterstitial);
  EXPECT_LT(SecondsUntil("ShowInterstitial"), 1 + kCoffeeBreak);
}

}  // namespace
