/*
 * Follows the daily gift calendar from the launch to the claim, and through the cases in which it
 * must not appear. The stored claim time and card index, together with the clock, decide which
 * card is today's. A test sets these or moves the clock, launches, and asks Today(), which waits
 * until either the calendar or the menu is ready. Whatever goes wrong, the step has to end with
 * Play available, or the player would be stuck at the start.
 */
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/startup/brovent_sdk_utils.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/pref_manager.h"
#include "panels/gifts/daily_gift_item_scriptable.h"
#include "panels/gifts/daily_gift_panel_settings.h"
#include "panels/gifts/daily_gift_product.h"
#include "support/files.h"
#include "support/game_test.h"

namespace {

using namespace std::chrono_literals;

class DailyGiftTest : public GameTest {
 protected:
  DailyGiftTest() {
    SkipIntroductions();
    // Without remote keys the built-in calendar is used, unless a test calls SetFunnel().
    setup.remoteKeys.clear();
  }

  void SetFunnel(std::string names) { setup.remoteKeys = {{"daily_gift_panel_funnel", std::move(names)}}; }

  /// Launches some time after a claim that left that index.
  void LaunchAfterClaim(TimeSpan ago, int index) {
    // Stored as local time in whole seconds. A negative span puts the claim into the future.
    setup.prefs["daily_gift_time"] =
        ToStoredText(ToLocalTime(std::chrono::floor<TimeSpan>(kDefaultDate) - ago));
    setup.prefs["daily_gift_index"] = index;
    Launch();
  }

  /// The heading of today's card, or nothing when the step is over without a calendar.
  std::string Today() {
    Until([this] { return CanPress("Claim") || CanPress("Play"); });
    // Exactly one of the two can be pressed: Claim with time stopped, or Play with time running.
    EXPECT_NE(CanPress("Claim"), CanPress("Play"));
    EXPECT_EQ(engine::time::Scale(), CanPress("Claim") ? 0 : 1);
    return IsVisible("Today") ? TextOf("Today") : "";
  }

  // Gives the shared asset itself, so a change to giftData after the launch changes what the claim
  // pays.
  static DailyGiftItemScriptable& Card(const std::string& name) {
    return *engine::resources::Load<DailyGiftItemScriptable>("DailyGiftItems/" + name);
  }
};

TEST_F(DailyGiftTest, TheFirstGiftIsPaidOnceAndTheNextOneADayLater) {
  Launch();
  ASSERT_EQ(Today(), "Day 1");
  Card("Gift 1").giftData = {{GiftType::Money, 30}, {GiftType::Gem, 4}, {GiftType::NoAds, 1}};
  const int money = PrefManager::GetMoney();
  const int gems = PrefManager::GetGem();
  int completions = 0;
  ActionManager::DailyGiftPanelStateCompleted.Add(Find("DailyGift"), [&] { ++completions; });
  EXPECT_TRUE(CanPress("MoneyCounter"));
  Tap("Claim");
  // A second touch on the place of the button, as in a double tap, must not pay or complete again.
  Tap(*playtest::TouchPoint(Find("Claim")));
  Wait(1);
  EXPECT_EQ(Today(), "");
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(PrefManager::GetMoney(), money + 30);
  EXPECT_EQ(PrefManager::GetGem(), gems + 4);
  EXPECT_EQ(PrefManager::GetDailyGiftIndex(), 1);

  // A restart on the same day must not bring the calendar back.
  GameManager::Instance().RestartLevel();
  EXPECT_EQ(Today(), "");
  MoveClock(25h);
  Launch();
  EXPECT_EQ(Today(), "Day 2");
  const auto cards = engine::FindComponents<DailyGiftProduct>();
  ASSERT_EQ(cards.size(), 7);
  EXPECT_TRUE(cards[0]->checkmarkGO->ActiveSelf());
  EXPECT_EQ(cards[0]->productIconImage->color.a, 0.5f);
  EXPECT_FALSE(cards[1]->checkmarkGO->ActiveSelf());
  EXPECT_EQ(cards[2]->passiveDayGO->GetComponentInChildren<engine::Text>()->text, "D3");
}

TEST_F(DailyGiftTest, TheTimeSinceTheLastClaimPicksTheCard) {
  struct Case {
    TimeSpan ago;
    int index;
    const char* today;
  };
  // A gift is due from 24 h on, and from 48 h the row begins again at Day 1. Index 3 means the
  // fourth card; 7 and -1 lie outside the seven cards and give the first.
  for (const Case& row : {Case{23h, 3, ""},
                          {-5h, 3, ""},
                          {47h, 3, "Day 4"},
                          {48h, 3, "Day 1"},
                          {25h, 7, "Day 1"},
                          {25h, -1, "Day 1"}}) {
    LaunchAfterClaim(row.ago, row.index);
    EXPECT_EQ(Today(), row.today) << row.ago.count() << " s, index " << row.index;
  }
}

TEST_F(DailyGiftTest, AClockPutRightAfterAClaimAYearAheadWaitsOneDay) {
  Launch();
  ASSERT_EQ(Today(), "Day 1");
  Tap("Claim");
  MoveClock(std::chrono::days(365));
  Launch();
  // A year is far more than two days, so the calendar starts over and the index is 1 again after
  // this claim.
  ASSERT_EQ(Today(), "Day 1");
  Tap("Claim");
  EXPECT_EQ(Today(), "");
  ASSERT_EQ(PrefManager::GetDailyGiftIndex(), 1);
  const std::string claimed = ToStoredText(PrefManager::GetDailyGiftTime());

  // Back by 363 days, which is two days after the first launch but long before the last claim. The
  // wait then counts from this launch: 23 h are too few, one more hour makes the day, and index 1
  // is kept.
  MoveClock(std::chrono::days(2 - 365));
  Launch();
  EXPECT_EQ(Today(), "");
  EXPECT_TRUE(log.Contains("The clock is before the last daily gift (" + claimed + ")"));
  MoveClock(23h);
  Launch();
  EXPECT_EQ(Today(), "");
  MoveClock(1h);
  Launch();
  EXPECT_EQ(Today(), "Day 2");
}

TEST_F(DailyGiftTest, UnknownNamesAreSkippedAndTheLastCardWraps) {
  // Case does not matter, so two cards remain, and index 1 is Gift 5. Being the last, it sets the
  // index back to 0.
  SetFunnel("gift 2,Nothing,Gift 5");
  LaunchAfterClaim(25h, 1);
  ASSERT_EQ(Today(), "Day 2");
  Card("Gift 5").giftData = {{GiftType::AutoTap, 1}};
  Tap("Claim");
  EXPECT_EQ(Today(), "");
  EXPECT_EQ(PrefManager::GetDailyGiftIndex(), 0);
  EXPECT_NE(BroventSDKUtils::ReadFile("analytics.jsonl")->find("daily_gift_collect_Gift5"),
            std::string::npos);
}

TEST_F(DailyGiftTest, ALongListBeginsASecondWeek) {
  SetFunnel("Gift 1,Gift 2,Gift 3,Gift 4,Gift 5,Gift 6,Gift 7,Gift 1");
  Launch();
  EXPECT_EQ(Today(), "Day 1");
  // Eight cards fill one week of seven and begin another.
  EXPECT_EQ(Find("Weeks/Content").Transform().ChildCount(), 2);
}

TEST_F(DailyGiftTest, AListThatNamesNoGiftGivesTheBuiltInCalendarWithAWarning) {
  for (const std::string funnel : {"", "Nothing,"}) {
    SetFunnel(funnel);
    Launch();
    EXPECT_EQ(Today(), "Day 1") << funnel;
    // The warning quotes the list, and appears once for each launch.
    EXPECT_EQ(log.Count(fmt::format(R"("{}" is unusable (it names no gift))", funnel)), 1);
  }
}

TEST_F(DailyGiftTest, WithNothingToClaimTheStepIsOver) {
  Launch();
  // Emptied before the calendar opens, which leaves no card to show.
  engine::resources::Load<DailyGiftPanelSettings>(DailyGiftPanelSettings::kResourcePath)
      ->storeButtons.clear();
  EXPECT_EQ(Today(), "");
}

TEST_F(DailyGiftTest, WithoutAKnownTimeTheStepIsOver) {
  // Answers each request with success but without a date, so the game is online and still cannot
  // learn the time.
  struct DatelessServer final : platform::Web {
    void Get(const platform::WebRequest&, platform::WebCallback done) override {
      // Posted rather than called here, so the answer arrives after Get() has returned.
      platform::Current().callbacks.Post(
          done, platform::WebResponse{.connected = true, .status = platform::kHttpOk});
    }
  };
  WriteFile(DataFolder() / "settings.json", R"({"timeServerUrl": "https://time.example"})");
  // Has to be in place before Launch(), which prepares the services.
  setup.prepareServices = [](platform::Services& services) {
    services.network.web = std::make_unique<DatelessServer>();
  };
  Launch();
  EXPECT_EQ(Today(), "");
}

}  // namespace
