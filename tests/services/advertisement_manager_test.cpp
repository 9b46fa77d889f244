/*
 * Checks the game's handling of advertisements against a scripted ad service. The tests fire the
 * service's callbacks by hand through Ads(), ask for ads through the request helpers, and compare
 * the calls made to the service and the answers given to the game. What must hold throughout is
 * that a shown ad gives one result, that the pause it causes ends with it, and that a restart of
 * the level neither doubles the managers nor loses a running ad. Launch leaves the start of the
 * service to the test, which reports it with startCompleted.
 */
#include "services/ads/advertisement_manager.h"

#include "engine/ui/button.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/pref_manager.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/banner_canvas.h"
#include "services/ads/debug_load_advertisement_button.h"
#include "services/scripted_ads_test.h"

namespace {

constexpr double kSlack = 0.05;

class AdvertisementTest : public ScriptedAdsTest {
 protected:
  // The messages go into the same list that the request helpers fill, so TakeAnswers shows them in
  // order with the results.
  void NoteHubEvents() {
    ActionManager::ShowToastMessage.Add(this, [this](const std::string& text) { answers.push_back(text); });
    ActionManager::OnRewardedWatched.Add(this, [this] { answers.push_back("watched"); });
  }

  /// Changes the resources after the game has registered its own.
  static std::function<void()> ContentWith(std::function<void()> change) {
    return [change] {
      // Registration has to come first, because the change removes or edits what it has put there.
      content::Register();
      change();
    };
  }
};

TEST_F(AdvertisementTest, FirstLoadsAreSpreadOutAndFailuresBackOff) {
  Launch();
  EXPECT_EQ(Ads().Count("Start rubbleline"), 1);
  Ads().startCompleted();
  EXPECT_NEAR(SecondsUntil("LoadBanner"), 2, kSlack);
  EXPECT_NEAR(SecondsUntil("LoadInterstitial"), 1, kSlack);
  EXPECT_NEAR(SecondsUntil("LoadRewarded"), 1, kSlack);
  EXPECT_EQ(Ads().Count("TestSuite"), 0);

  // The retries below are measured with the game paused, so their waits must not depend on the
  // game's time scale.
  ActionManager::ChangeTimeScaleStatus(true);
  // The wait doubles with each failure up to 16 seconds, and the failure after that starts again
  // at 2.
  for (const double wait : {2, 4, 8, 16, 2}) {
    Ads().banner.loadFailed(kError);
    EXPECT_NEAR(SecondsUntil("LoadBanner"), wait, kSlack);
  }

  const struct {
    const char* load;
    std::function<void()> fail, succeed;
  } kinds[]{
      {"LoadBanner", [&] { Ads().banner.loadFailed(kError); }, [&] { Ads().banner.loaded(kBanner); }},
      {"LoadInterstitial", [&] { Ads().interstitial.loadFailed(kError); },
       [&] { Ads().interstitial.opened(kInterstitial); }},
      {"LoadRewarded", [&] { Ads().rewarded.unavailable(); }, [&] { Ads().rewarded.available(kRewarded); }},
  };
  for (const auto& kind : kinds) {
    // A success between failures resets the wait: without that, the second round would measure 4
    // seconds instead of 2. For the interstitial it is the opening of the ad that resets it.
    for (int round = 0; round < 2; ++round) {
      kind.succeed();
      kind.fail();
      EXPECT_NEAR(SecondsUntil(kind.load), 2, kSlack) << kind.load;
    }
  }
}

TEST_F(AdvertisementTest, TicketsComeFirstWhereAllowedAndNeedNoService) {
  // The service has not reported its start yet, so a success can come from the ticket alone. The
  // first request does not allow a ticket and fails without spending it.
  setup.prefs["ad_ticket"] = 1;
  Launch();
  NoteHubEvents();
  RequestRewarded(false);
  EXPECT_EQ(TakeAnswers(), (Lines{"not ready", "Failed RW", "Ad is not ready!"}));
  RequestRewarded(true);
  EXPECT_EQ(TakeAnswers(), (Lines{"ready", "Succeeded Ticket"}));
  EXPECT_EQ(PrefManager::AdvertisementTicket(), 0);

  Ads().startCompleted();
  // The ticket is spent and no ad has been loaded, so allowing tickets no longer helps, and the
  // refused request must not leave the game paused.
  RequestRewarded(true);
  EXPECT_EQ(TakeAnswers(), (Lines{"not ready", "Ad is not ready!"}));
  EXPECT_FALSE(Paused());
}

TEST_F(AdvertisementTest, EachRewardedRequestGetsExactlyOneResult) {
  LaunchStocked();
  NoteHubEvents();
  const Lines skipped{"ready", "Ad is not completed!", "Skipped RW"};
  const auto& events = Ads().rewarded;
  const struct {
    const char* story;
    std::function<void()> play;
    // The cases run in one session and their order matters: the second follows a watched ad, whose
    // reward must not carry over to an ad that is closed without one. A reward after the close
    // comes too late and adds no second result, and neither does a close after a failure. A
    // request made during an ad is turned down, and the first still gets its own result.
    Lines told;
  } cases[]{
      {"watched", [&] { EndRewarded(true); }, {"ready", "watched", "Succeeded RW"}},
      {"closed without opening, after a success", [&] { events.closed(kRewarded); }, skipped},
      {"rewarded after the close", [&] { EndRewarded(false), events.rewardGranted({}, kRewarded); }, skipped},
      {"failed, then closed",
       [&] { events.showFailed(kError, kRewarded), events.closed(kRewarded); },
       {"ready", "Ad is not completed!", "Failed RW"}},
      {"asked again meanwhile",
       [&] { RequestRewarded(), RequestInterstitial(), EndRewarded(true); },
       {"ready", "Wait for the ad to end!", "not ready", "not ready", "watched", "Succeeded RW"}},
  };
  for (const auto& [story, play, told] : cases) {
    SCOPED_TRACE(story);
    // Taken before the request, so that the check at the end proves that this round asked for a
    // new ad.
    const int loads = Ads().Count("LoadRewarded");
    RequestRewarded();
    EXPECT_TRUE(Paused());
    play();
    EXPECT_EQ(TakeAnswers(), told);
    EXPECT_FALSE(Paused());
    EXPECT_GT(Ads().Count("LoadRewarded"), loads);
  }
  // One show per case: the extra request in the last case did not reach the service.
  EXPECT_EQ(Ads().Count("ShowRewarded"), std::ssize(cases));
}

TEST_F(AdvertisementTest, AnInterstitialThatFailsAndClosesReleasesOnlyItsOwnPause) {
  LaunchStocked();
  // The game's own pause, separate from the one that the ad adds.
  ActionManager::ChangeTimeScaleStatus(true);
  RequestInterstitial();
  Ads().interstitial.showFailed(kError, kInterstitial);
  Ads().interstitial.closed(kInterstitial);
  RequestInterstitial();
  // The failure and the close together report "over" once. The ad is used up, so the second
  // request finds none.
  EXPECT_EQ(TakeAnswers(), (Lines{"ready", "over", "not ready"}));
  // The end of the ad lifts its own pause; the game's stays until the game takes it back.
  EXPECT_TRUE(Paused());
  ActionManager::ChangeTimeScaleStatus(false);
  EXPECT_FALSE(Paused());
}

TEST_F(AdvertisementTest, NoAdsEndsBannersAndInterstitialsButNotRewards) {
  LaunchStocked();
  EXPECT_FALSE(IsVisible("BannerStrip"));
  Ads().banner.loaded(kBanner);
  EXPECT_TRUE(ActionManager::IsBannerActive() && IsVisible("BannerStrip"));

  ActionManager::OnNoADStatusChanged(true);
  EXPECT_EQ(Ads().Count("HideBanner"), 1);
  // The service may still deliver a banner after the ban. It is not displayed, so the count stays
  // at 1.
  Ads().banner.loaded(kBanner);
  EXPECT_EQ(Ads().Count("DisplayBanner"), 1);
  EXPECT_FALSE(ActionManager::IsBannerActive() || IsVisible("BannerStrip"));
  RequestInterstitial();
  RequestRewarded();
  EXPECT_EQ(TakeAnswers(), (Lines{"not ready", "ready"}));
  EndRewarded(true);

  // A hidden banner comes back with the next one that the service loads, not before.
  ActionManager::OnNoADStatusChanged(false);
  EXPECT_FALSE(IsVisible("BannerStrip"));
  Ads().banner.loaded(kBanner);
  EXPECT_EQ(Ads().Count("DisplayBanner"), 2);
  EXPECT_TRUE(IsVisible("BannerStrip"));
}

TEST_F(AdvertisementTest, ABannerHeldBackByNoAdsIsAskedForWhenItEnds) {
  Launch();
  ActionManager::OnNoADStatusChanged(true);
  Ads().startCompleted();
  ActionManager::BannerButtonClicked();
  // Longer than the 2 seconds after which the first banner is normally loaded. The start of the
  // service and the button press are both held back.
  Wait(3);
  EXPECT_EQ(Ads().Count("LoadBanner"), 0);
  ActionManager::OnNoADStatusChanged(false);
  EXPECT_EQ(Ads().Count("LoadBanner"), 1);
  // Repeating the same state is no change and must not ask for a second banner.
  ActionManager::OnNoADStatusChanged(false);
  Wait(3);
  EXPECT_EQ(Ads().Count("LoadBanner"), 1);
}

TEST_F(AdvertisementTest, ARestartKeepsOneOfEachAndTheAdvertisementsPause) {
  LaunchStocked();
  // The ad is still open when the level restarts, so its pause and its callback have to outlive
  // the scene.
  RequestRewarded();
  GameManager::Instance().RestartLevel();
  Frames(3);
  EXPECT_EQ(engine::FindComponents<AdvertisementManager>().size(), 1);
  EXPECT_EQ(engine::FindComponents<AdMediationManager>().size(), 1);
  EXPECT_EQ(engine::FindComponents<BannerCanvas>().size(), 1);
  EXPECT_EQ(Ads().Count("Start rubbleline"), 1);
  EXPECT_TRUE(Paused());
  EndRewarded(true);
  EXPECT_FALSE(Paused());
  RequestInterstitial();
  EXPECT_EQ(TakeAnswers(), (Lines{"ready", "Succeeded RW", "ready"}));
}

TEST_F(AdvertisementTest, ConsentNeedsOurWholeProviderId) {
  // The number 2878 has to be a whole item in the list after the first "~". It does not count as
  // part of 12878 or 28780, nor in the "dv." section, nor without a version in front. Versions 1
  // and 2 are understood; for 3 neither call is made.
  const std::pair<const char*, const char*> cases[]{
      {"2~12.2878.9~dv.1", "Consent"},
      {"1~2878", "Consent"},
      {"2~12878.28780", "NoConsent"},
      {"2~1~dv.2878", "NoConsent"},
      {"2878", "NoConsent"},
      {"", "NoConsent"},
      {"3~2878", ""},
  };
  Launch();
  for (const auto& [text, call] : cases) {
    Prefs().SetString("IABTCF_AddtlConsent", text);
    // Cleared so that the last call can only come from the start reported next.
    Ads().calls.clear();
    Ads().startCompleted();
    EXPECT_EQ(Ads().calls.empty() ? "" : Ads().calls.back().name, call) << text;
  }
}

TEST_F(AdvertisementTest, TheStripIsSizedForTheScreen) {
  // The second and last screens differ in the third value alone, 420 and 160, and still get the
  // same height.
  const std::pair<engine::ScreenInfo, float> cases[]{
      {{1080, 1920, 420}, 155}, {{1080, 2400, 420}, 165}, {{1536, 2048, 264}, 125}, {{1080, 2400, 160}, 165}};
  for (const auto& [info, height] : cases) {
    Boot();
    // Set between Boot and the creation of the canvas, because the height is to be worked out for
    // this screen from the beginning.
    screen.info = info;
    Until([] { return static_cast<bool>(BannerCanvas::Instance()); });
    EXPECT_NEAR(BannerCanvas::Instance()->bannerArea->Size().y, height, 0.01) << info.height;
  }
}

TEST_F(AdvertisementTest, MissingAssetsAreLoggedAndTheGameGoesOn) {
  setup.registerContent = ContentWith([] { engine::resources::Remove("AdMediationSettings"); });
  LaunchStocked();
  RequestRewarded();
  EXPECT_EQ(TakeAnswers(), (Lines{"not ready", "Failed RW"}));
  // The service can still report events when the manager could not be set up, and they must do no
  // harm.
  Ads().rewarded.unavailable();
  EXPECT_TRUE(log.Contains("AdvertisementSystem settings not found"));
  EXPECT_TRUE(log.Contains("AdvertisementManager has not been initialized!"));

  setup.registerContent = ContentWith([] {
    engine::resources::Remove("BannerCanvas");
    // Edits the registered asset itself, so the launch that follows reads the flag. It brings the
    // Validate and TestSuite calls; an ordinary launch makes no TestSuite call.
    engine::resources::Load<platform::AdMediationSettings>("AdMediationSettings")->integrationTest = true;
  });
  LaunchStocked();
  Ads().banner.loaded(kBanner);
  EXPECT_TRUE(log.Contains("Banner canvas initialize failed!"));
  for (const char* call : {"DisplayBanner", "Validate", "TestSuite"}) EXPECT_EQ(Ads().Count(call), 1) << call;
}

TEST_F(AdvertisementTest, DebugButtonsAskForEachKind) {
  setup.prefs["ad_ticket"] = 1;
  LaunchStocked();
  // The game's own scene has no such button, not even an inactive one, so the test builds it.
  ASSERT_FALSE(engine::FindComponent<DebugLoadAdvertisementButton>(engine::Inactive::Include));
  auto& object = engine::SceneObject::Create("Debug");
  auto& button = object.AddComponent<engine::Button>();
  auto& debug = object.AddComponent<DebugLoadAdvertisementButton>();
  Wait(2.5);
  const auto press = [&](DebugAdvertisementButtonType type) {
    debug.buttonType = type;
    button.clicked();
  };

  press(DebugAdvertisementButtonType::BannerButton);
  EXPECT_EQ(Ads().Count("LoadBanner"), 2);
  // The rewarded ad stays open during the next press, which is why the interstitial is reported as
  // not loaded. The later "Skipped" also shows that an ad was played although a ticket was there,
  // since a ticket would have succeeded.
  press(DebugAdvertisementButtonType::RewardedButton);
  press(DebugAdvertisementButtonType::InterstitialButton);
  EXPECT_TRUE(log.Contains("DebugButton_Interstitial not loaded"));
  EndRewarded(false);
  EXPECT_TRUE(log.Contains("DebugButton_Rewarded loaded result : Skipped"));
  press(DebugAdvertisementButtonType::InterstitialButton);
  Ads().interstitial.closed(kInterstitial);
  EXPECT_TRUE(log.Contains("DebugButton_Interstitial completed"));
}

TEST_F(AdvertisementTest, AnImpressionWithRevenueIsReportedOnceWhateverTheRestarts) {
  struct Recorder final : platform::Analytics {
    std::vector<platform::AnalyticsParameters> impressions;

    void LogEvent(std::string_view name, const platform::AnalyticsParameters& parameters) override {
      if (name == "ad_impression") impressions.push_back(parameters);
    }
  };
  Launch();
  // The restart comes before the impressions: a listener registered a second time would report the
  // same one twice.
  GameManager::Instance().RestartLevel();
  Frame();
  // A reference to the owning pointer in the platform, which keeps the recorder alive until the
  // comparison below.
  auto& analytics = platform::Current().analytics = std::make_unique<Recorder>();

  // No data, then data without revenue: neither is reported. The third has revenue and is the one
  // expected.
  Ads().impressionDataReady(std::nullopt);
  Ads().impressionDataReady(platform::AdImpression{"net", "unit", "slot", std::nullopt});
  Ads().impressionDataReady(platform::AdImpression{"net", "unit", "slot", 0.0012});
  const platform::AnalyticsParameters expected{{"ad_platform", "scripted"}, {"ad_source", "net"},
                                               {"ad_unit_name", "unit"},    {"ad_format", "slot"},
                                               {"currency", "USD"},         {"value", 0.0012}};
  EXPECT_EQ(static_cast<Recorder&>(*analytics).impressions, std::vector(1, expected));
}

}  // namespace
