#include <algorithm>
#include <functional>

#include "engine/ui/pointer_events.h"
#include "foundation/state/pref_manager.h"
#include "services/scripted_ads_test.h"

namespace {

using engine::TouchPhase;

constexpr double kSlack = 0.1;
constexpr double kCountdown = 3;
constexpr char kNotice[] = "CoffeeBreak/Panel";

class CoffeeBreakTest : public ScriptedAdsTest {
 protected:
  CoffeeBreakTest() {
    QuickCadence();
    setup.remoteKeys.emplace_back("rw_offer_data", "Income_45_1.5_2_0");
  }

  /// Steps until the notice shows, or for as long as patience lasts.
  double SecondsUntilNotice(double patience) {
    const double began = Elapsed();
    while (!IsVisible(kNotice) && Elapsed() - began < patience) Frame();
    return Elapsed() - began;
  }

  /// A finger that presses at once, without waiting for what it lands on to settle.
  void Finger(TouchPhase phase, engine::Vec2 pixel, int finger = 0) {
    Send(engine::TouchEvent{finger, phase, pixel});
  }

  engine::Vec2 PixelOf(std::string_view name) { return *playtest::TouchPoint(Find(name)); }
};

TEST_F(CoffeeBreakTest, ANoticeCountsDownBeforeTheInterstitialAndTakesEveryPress) {
  LaunchStocked();
  const engine::Vec2 gear = PixelOf("Settings");
  WatchRewarded();
  EXPECT_NEAR(SecondsUntilNotice(10), 4, kSlack);
  EXPECT_EQ(TextOf(kNotice).find("Ad break"), 0u) << TextOf(kNotice);
  EXPECT_NE(TextOf(kNotice).find(" 3"), std::string::npos) << TextOf(kNotice);
  EXPECT_EQ(Ads().Count("ShowInterstitial"), 0);
  EXPECT_TRUE(Paused());

  Wait(1);
  EXPECT_FALSE(CanPress("Settings") || CanPress("Play"));
  Finger(TouchPhase::Began, gear);
  Finger(TouchPhase::Ended, gear);
  EXPECT_FALSE(IsVisible("SettingsPanel/Panel"));

  EXPECT_NEAR(SecondsUntil("ShowInterstitial"), kCountdown - 1, kSlack);
  EXPECT_FALSE(IsVisible(kNotice));
  EXPECT_TRUE(Paused()) << "the advertisement holds play from the notice on";
  EXPECT_TRUE(PrefManager::IsFirstInterCompleted());
  CloseInterstitial();
  EXPECT_FALSE(Paused());
  EXPECT_NEAR(SecondsUntilNotice(10), 2, kSlack);
}

TEST_F(CoffeeBreakTest, WithoutAnInterstitialToFollowTheBreakEndsAndTheCooldownStartsAgain) {
  LaunchStocked();
  Ads().interstitial.closed(kInterstitial);
  WatchRewarded();
  Until(kNotice);
  Wait(kCountdown + kSlack);
  EXPECT_FALSE(IsVisible(kNotice) || Paused());
  EXPECT_EQ(Ads().Count("ShowInterstitial"), 0);
  EXPECT_NEAR(SecondsUntilNotice(10), 2 - kSlack, kSlack) << "the regular cooldown, once recorded";
}

TEST_F(CoffeeBreakTest, BusyHandsKeepTheBreakBackUntilTheyAreFreeAndReleaseItOnce) {
  struct Hands {
    const char* busyWith;
    std::function<void()> prepare, take, release;
  };
  engine::Vec2 star;
  const std::vector<Hands> cases{
      {"a finger on the room's star", [this] { setup.prefs["brick_count"] = 0; },
       [&] {
         star = PixelOf("Star");
         Finger(TouchPhase::Began, star);
       },
       [&] { Finger(TouchPhase::Ended, star); }},
      {"an offer's pop-up",
       {},
       [] { ActionManager::ActivateRWOfferPanel(OfferType::Income, {}); },
       [this] { Tap("NoThanks"); }},
      {"a rewarded advertisement", {}, [this] { RequestRewarded(); }, [this] { EndRewarded(false); }},
      {"the tutorial's window on the star",
       {},
       [] { ActionManager::OnExtraTutorialStepStarted(TutorialExtraStepType::BrickArea); },
       [this] { Tap("TutorialWindow"); }},
  };
  for (const Hands& hands : cases) {
    SCOPED_TRACE(hands.busyWith);
    SkipIntroductions();
    setup.prefs["first_inter_completed"] = 0;
    if (hands.prepare) hands.prepare();
    LaunchStocked();
    WatchRewarded();
    Wait(2.5);
    hands.take();
    Wait(3);
    EXPECT_FALSE(IsVisible(kNotice));
    // The count stood still: the second that the hold cut into ends now, and one more is left.
    hands.release();
    EXPECT_NEAR(SecondsUntilNotice(2), 1, kSlack);

    // A hold released twice would now leave the count below zero, and this hold would not hold.
    SecondsUntil("ShowInterstitial");
    CloseInterstitial();
    ActionManager::ControlInterstitialTimer(true);
    Wait(3);
    EXPECT_FALSE(IsVisible(kNotice));
    ActionManager::ControlInterstitialTimer(false);
    EXPECT_NEAR(SecondsUntilNotice(2), 1, kSlack);
  }
}

TEST_F(CoffeeBreakTest, AnOfferPressedOverAnotherAdvertisementIsRefusedAndStaysClaimable) {
  LaunchStocked();
  ActionManager::ActivateRWOfferPanel(OfferType::Income, {});
  RequestRewarded();
  TakeAnswers();
  Tap("Accept");
  EXPECT_EQ(Ads().Count("ShowRewarded"), 1);
  Wait(0.5);
  const auto texts = VisibleTexts();
  EXPECT_NE(std::ranges::find(texts, "Wait for the ad to end!"), texts.end());

  EndRewarded(false);
  EXPECT_TRUE(CanPress("Accept"));
  Tap("Accept");
  EXPECT_EQ(Ads().Count("ShowRewarded"), 2);
}

}  // namespace
