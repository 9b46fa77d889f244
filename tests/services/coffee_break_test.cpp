/*
 * Runs the launched game over a scripted mediation on a stepped clock and measures when the ad
 * break's notice appears, what it blocks and what holds it back. LaunchStocked comes first, since
 * it loads an interstitial; WatchRewarded then starts the cooldown without stepping a frame, so
 * waits count from that call. QuickCadence sets that cooldown to 4 s before the first break and 2
 * s afterwards. The notice then counts down 3 s before ShowInterstitial reaches the mediation,
 * where the test plays the service's part by raising closed, loadFailed or showFailed.
 */
#include <algorithm>
#include <functional>

#include "engine/ui/pointer_events.h"
#include "engine/ui/raycast.h"
#include "foundation/state/pref_manager.h"
#include "services/scripted_ads_test.h"

namespace {

using engine::TouchPhase;

// Six frames of 1/60 s, enough for the frames that a state change takes to come through.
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
    // If the notice never shows, this returns at least the patience, so a caller's patience has to
    // lie outside the range it expects: SecondsUntilNotice(1) fails a check for less than 0.5.
    return Elapsed() - began;
  }

  /// A finger that presses at once, without waiting for what it lands on to settle.
  void Finger(TouchPhase phase, engine::Vec2 pixel, int finger = 0) {
    Send(engine::TouchEvent{finger, phase, pixel});
  }

  engine::Vec2 PixelOf(std::string_view name) { return *playtest::TouchPoint(Find(name)); }

  /// Wins the first level, and once its panel takes presses, starts the cadence.
  void WinThenWatchRewarded() {
    LaunchStocked();
    PressWhenReady("Play");
    ActionManager::GameEnd(true);
    Until([] { return CanPress("Next"); });
    // Play is won before the reward, so the 4 s start with the win panel already open.
    WatchRewarded();
  }
};

TEST_F(CoffeeBreakTest, ANoticeCountsDownBeforeTheInterstitialAndTakesEveryPress) {
  LaunchStocked();
  // Looked up while nothing covers the button, because the press below goes to the bare pixel and
  // must be stopped by the notice.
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

  // One of the three seconds passed in the wait above, so two are left.
  EXPECT_NEAR(SecondsUntil("ShowInterstitial"), kCountdown - 1, kSlack);
  EXPECT_FALSE(IsVisible(kNotice));
  EXPECT_TRUE(Paused()) << "the advertisement holds play from the notice on";
  EXPECT_TRUE(PrefManager::IsFirstInterCompleted());
  CloseInterstitial();
  EXPECT_FALSE(Paused());
  // Two seconds instead of four, since the first break is now recorded.
  EXPECT_NEAR(SecondsUntilNotice(10), 2, kSlack);
}

TEST_F(CoffeeBreakTest, WithoutAnInterstitialToFollowNothingShowsAndTheCooldownStartsAgain) {
  LaunchStocked();
  // Takes back the interstitial that LaunchStocked made ready, so the break that falls due at 4 s
  // is refused.
  Ads().interstitial.loadFailed(kError);
  WatchRewarded();
  // Past the end of the cooldown, when the break was asked for and refused.
  for (const double end = Elapsed() + 4.5; Elapsed() < end;) {
    Frame();
    ASSERT_FALSE(IsVisible(kNotice) || Paused());
  }
  // A refused break is recorded as the first one too, which makes the next cooldown the 2 s one.
  EXPECT_TRUE(PrefManager::IsFirstInterCompleted());

  Ads().interstitial.ready(kInterstitial);
  // The refusal came at 4 s and the next break is due at 4 + 2 = 6 s; the loop stopped at 4.5 s,
  // which leaves 1.5 s.
  EXPECT_NEAR(SecondsUntilNotice(10), 1.5, kSlack) << "the regular cooldown, from the refusal";
  EXPECT_EQ(Ads().Count("ShowInterstitial"), 0);
}

TEST_F(CoffeeBreakTest, TheNoticeShowsOnlyWhenAnInterstitialCanFollowAndTheBreakIsAnsweredOnce) {
  // The steps run in the order before, duringCountdown, onScreen, and an empty one is skipped. A
  // filled onScreen also means that ShowInterstitial is expected, so a case that gets that far
  // needs one.
  struct Case {
    const char* what;
    std::function<void()> before, duringCountdown, onScreen;
    bool notice;
    Lines answers;
  };
  // The cases after the one without ads expect a notice again, so they rely on the next launch to
  // undo what an earlier case changed.
  const std::vector<Case> cases{
      {"none loaded", [this] { Ads().interstitial.loadFailed(kError); }, {}, {}, false, {"not ready"}},
      {"no ads", [] { ActionManager::OnNoADStatusChanged(true); }, {}, {}, false, {"not ready"}},
      {"the one loaded expires during the countdown",
       {},
       [this] { Ads().interstitial.loadFailed(kError); },
       {},
       true,
       {"not ready"}},
      {"it fails to show",
       {},
       {},
       [this] { Ads().interstitial.showFailed(kError, kInterstitial); },
       true,
       {"ready", "over"}},
      {"it is watched", {}, {}, [this] { CloseInterstitial(); }, true, {"ready", "over"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LaunchStocked();
    if (c.before) c.before();
    // Asks directly instead of through the cadence; no reward is watched here, so no cooldown adds
    // a break of its own to the answers.
    RequestCoffeeBreak();
    Wait(1);
    EXPECT_EQ(IsVisible(kNotice), c.notice);
    EXPECT_EQ(Paused(), c.notice);
    if (c.duringCountdown) c.duringCountdown();
    // With the second already waited this makes 3.1 s, just past the end of the countdown.
    Wait(kCountdown - 1 + kSlack);
    EXPECT_FALSE(IsVisible(kNotice));
    // The count is 1 in both of the last cases, which holds because a launch starts with a new
    // mediation and an empty list of calls.
    EXPECT_EQ(Ads().Count("ShowInterstitial"), c.onScreen ? 1 : 0);
    if (c.onScreen) c.onScreen();
    // Leaves time for a second answer to arrive, which the comparison of the whole list would then
    // catch.
    Wait(5);
    EXPECT_EQ(TakeAnswers(), c.answers);
    EXPECT_FALSE(Paused());
  }
}

TEST_F(CoffeeBreakTest, AFingerOnTheTownKeepsTheNoticeBackUntilItLifts) {
  LaunchStocked();
  const engine::Vec2 town{screen.info.width / 2.f, screen.info.height / 2.f};
  // A finger on the interface would test another kind of hold, so the point has to miss it.
  ASSERT_FALSE(engine::ui::Raycast(town)) << "the finger is on the interface";
  WatchRewarded();
  Wait(3.5);
  Finger(TouchPhase::Began, town);
  // Reaches 3.5 + 2.5 = 6 s, two seconds after the break fell due. The cooldown runs out under
  // this finger and the notice alone waits, so it follows the lift almost at once.
  Wait(2.5);
  EXPECT_FALSE(IsVisible(kNotice) || Paused()) << "the break is due, but a finger is down";
  Finger(TouchPhase::Ended, town);
  EXPECT_LT(SecondsUntilNotice(1), 0.5);
  EXPECT_TRUE(Paused());
}

TEST_F(CoffeeBreakTest, AFingerThatOpensAPanelAsItLiftsKeepsTheNoticeBackUntilThePanelCloses) {
  LaunchStocked();
  const engine::Vec2 gear = PixelOf("Settings");
  WatchRewarded();
  Wait(3.5);
  Finger(TouchPhase::Began, gear);
  // The break falls due at 4 s, between the press at 3.5 s and the lift at 4.5 s, and the opening
  // panel must take over the hold from the finger without a gap.
  Wait(1);
  Finger(TouchPhase::Ended, gear);
  Wait(1);
  ASSERT_TRUE(IsVisible("SettingsPanel/Panel"));
  EXPECT_FALSE(IsVisible(kNotice)) << "the notice came over an open panel";
  Tap("SettingsPanel/Panel/Close");
  EXPECT_LT(SecondsUntilNotice(1), 0.5);
}

TEST_F(CoffeeBreakTest, TheWinPanelHoldsNothingSoTheBreakMayComeOverIt) {
  WinThenWatchRewarded();
  EXPECT_FALSE(Paused()) << "play goes on behind the win panel";
  EXPECT_NEAR(SecondsUntilNotice(10), 4, kSlack);
  EXPECT_FALSE(CanPress("Next"));
  SecondsUntil("ShowInterstitial");
  CloseInterstitial();
  EXPECT_TRUE(CanPressSoon("Next")) << "uncovered, it settles and answers";
}

TEST_F(CoffeeBreakTest, ABreakThatAFingerOnNextKeptBackGoesOnInTheNextLevel) {
  WinThenWatchRewarded();
  const engine::Vec2 next = PixelOf("Next");
  Wait(3.5);
  Finger(TouchPhase::Began, next);
  Wait(1);
  Finger(TouchPhase::Ended, next);
  const double lifted = Elapsed();
  Until([] { return PrefManager::GetLevel() == 2; });
  // The result is dropped because the change of level has already used up part of the time; the
  // check below measures from the lift.
  SecondsUntilNotice(10);
  EXPECT_NEAR(Elapsed() - lifted, 2, kSlack) << "the regular cooldown, from the lift on Next";
}

TEST_F(CoffeeBreakTest, BusyHandsKeepTheBreakBackUntilTheyAreFreeAndReleaseItOnce) {
  // Launching comes between prepare and take: prepare may change the setup that the launch reads,
  // while take needs the running game.
  struct Hands {
    const char* busyWith;
    std::function<void()> prepare, take, release;
  };
  // Declared outside the cases because take stores the pixel and release lifts the finger at the
  // same point.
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
    // Puts every case back on the 4 s cooldown, which the timings below are worked out from.
    setup.prefs["first_inter_completed"] = 0;
    if (hands.prepare) hands.prepare();
    LaunchStocked();
    WatchRewarded();
    Wait(2.5);
    hands.take();
    // The hold begins at 2.5 s and the third second still runs out at 3 s. The wait ends at 5.5 s,
    // well past the 4 s at which an unheld count would have ended, and 4 - 3 = 1 s remains.
    Wait(3);
    EXPECT_FALSE(IsVisible(kNotice));
    // The count stood still: the second that the hold cut into ends now, and one more is left.
    hands.release();
    EXPECT_NEAR(SecondsUntilNotice(2), 1, kSlack);

    // A hold released twice would now leave the count below zero, and this hold would not hold.
    SecondsUntil("ShowInterstitial");
    CloseInterstitial();
    ActionManager::ControlInterstitialTimer(true);
    // The cooldown is now 2 s. Its first second runs out under the hold and the other remains,
    // although the wait is longer than both.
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
  // The one call belongs to RequestRewarded; the press on Accept must not add another.
  EXPECT_EQ(Ads().Count("ShowRewarded"), 1);
  Wait(0.5);
  const auto texts = VisibleTexts();
  EXPECT_NE(std::ranges::find(texts, "Wait for the ad to end!"), texts.end());

  // Ending without a reward frees the mediation and leaves the offer open, so the second press can
  // go through.
  EndRewarded(false);
  EXPECT_TRUE(CanPress("Accept"));
  Tap("Accept");
  EXPECT_EQ(Ads().Count("ShowRewarded"), 2);
}

}  // namespace
