/*
 * Checks the deals that are paid for with a watched advertisement, and the cycle that makes them
 * available again. ResetCycle is tested alone with a table of times; the other tests start a run,
 * open the panel and take cards in order. MoveClock() before OpenDeals() plays time that passed
 * while the game was closed, whereas Wait() lets a cycle end inside the scene.
 */
#include <limits>

#include "panels/gifts/free_rw_gift_element.h"
#include "panels/gifts/reset_cycle.h"
#include "support/reward_test.h"

namespace {

using namespace std::chrono_literals;

class FreeDealsTest : public RewardTest {
 protected:
  static auto Cards() { return engine::FindComponents<FreeRWGiftElement>(); }

  /// The position of the card that can be taken, from 1; 0 for none.
  static int Claimable() {
    const auto cards = Cards();
    for (int i = 0; i < std::ssize(cards); ++i) {
      // Both conditions are needed: the card must accept touches and still show its claim button.
      if (cards[i]->canvasGroup->interactable && cards[i]->claimButton->Object().ActiveSelf()) return i + 1;
    }
    return 0;
  }

  void OpenDeals() {
    // The button for the deals is not visible in the menu, so a run has to come first.
    StartRun();
    Open("Deals");
  }

  /// Takes every deal that can be taken, each for a whole advertisement, and tells how many.
  int TakeAll() {
    AwaitFirstAdvertisement();
    int taken = 0;
    for (; Claimable() > 0; ++taken) {
      Tap("Watch");
      WatchAdvertisement();
    }
    return taken;
  }
};

TEST(ResetCycleTest, CountsWholeCyclesAndRestartsTheLatestWhenTheClockIsPutBack) {
  const DateTime first{1000h};
  const struct {
    TimeSpan elapsed, length;
    int latest, number, minutes;
    // How far the start of the first cycle is moved. It stays at 0 while the clock agrees with the
    // latest cycle. If the clock is behind, the latest cycle begins now: at 11 h with latest 2,
    // the start becomes 11 - 2 * 12 = -13 h and 720 minutes remain. Otherwise whole cycles are
    // counted: 37 h holds three of 12 h, with 660 minutes left. Thirty seconds round up to one
    // minute, a length of 0 gives cycle 0, and the largest int as latest is ignored.
    TimeSpan firstMoved;
  } cases[] = {{0s, 12h, 0, 0, 720, 0s},    {12h - 30s, 12h, 0, 0, 1, 0s},
               {12h, 12h, 0, 1, 720, 0s},   {37h, 12h, 0, 3, 660, 0s},
               {37h, 12h, 2, 3, 660, 0s},   {12h, 12h, 1, 1, 720, 0s},
               {-5h, 12h, 0, 0, 720, -5h},  {0s, 12h, 1, 1, 720, -12h},
               {11h, 12h, 2, 2, 720, -13h}, {-5h, 12h, 3, 3, 720, -41h},
               {5h, 0s, 4, 0, 0, 0s},       {37h, 12h, std::numeric_limits<int>::max(), 3, 660, 0s}};
  for (const auto& [elapsed, length, latest, number, minutes, firstMoved] : cases) {
    const auto cycle = ResetCycle::At(first + elapsed, first, length, latest);
    EXPECT_EQ(std::tuple(cycle.number, cycle.remainingMinutes, cycle.first - first),
              std::tuple(number, minutes, firstMoved))
        << elapsed.count() << " s after the first, latest " << latest;
  }
}

TEST_F(FreeDealsTest, DealsAreTakenInOrderForAWholeAdvertisementAndNoTicket) {
  OpenDeals();
  PrefManager::SetAdvertisementTicket(3);
  PrefManager::SetMoney(30);
  EXPECT_TRUE(IsVisible("Deals/Face/Alert"));
  EXPECT_EQ(TextOf("DealsPanel/Panel/Countdown"), "Resets  In   12h 0m");
  ASSERT_EQ(Cards().size(), 6u);
  EXPECT_EQ(Cards()[5]->giftDescriptionText->text, "1K Money");

  Tap("Watch");  // None is loaded yet.
  AwaitFirstAdvertisement();
  Tap("Watch");
  // An advertisement that is broken off pays nothing and leaves the first card to take.
  SkipAdvertisement();
  EXPECT_EQ(Claimable(), 1);

  Tap("Watch");
  WatchAdvertisement();
  Wait(kFlight);
  EXPECT_EQ(Claimable(), 2);
  // The 30 from above and 50 from the first deal. The tickets stay at 3, since a deal does not
  // accept them in place of the advertisement.
  EXPECT_EQ(PrefManager::GetMoney(), 80);
  EXPECT_EQ(PrefManager::AdvertisementTicket(), 3);
  EXPECT_EQ(Sent("free_gift_Deal1_rw"), 1);
  EXPECT_FALSE(IsVisible("Deals/Face/Alert"));
  EXPECT_TRUE(IsPaused());
  Tap("Close");
  EXPECT_FALSE(IsPaused());
}

TEST_F(FreeDealsTest, TakenDealsLastThroughTheirCycleEvenWhenItEndsWhileTheGameIsClosed) {
  StartMenu();
  EXPECT_FALSE(IsVisible("Deals")) << "the button waits for the run";
  PrefManager::SetCollectedGiftIndex(2);
  MoveClock(11h);
  OpenDeals();
  EXPECT_EQ(Claimable(), 3);
  // Thirteen hours in all, which is past the cycle of twelve.
  MoveClock(2h);
  OpenDeals();
  EXPECT_EQ(Claimable(), 1);
}

TEST_F(FreeDealsTest, AClockMovedForwardAndBackPaysACycleOnceAndWaitsOneCycleAtMost) {
  OpenDeals();
  EXPECT_EQ(TakeAll(), 6);
  MoveClock(12h);
  OpenDeals();
  EXPECT_EQ(TakeAll(), 6);

  // The clock now points to the first cycle again, but the second was already paid. That one
  // starts over from here, so nothing can be taken for another twelve hours.
  MoveClock(-12h);
  OpenDeals();
  EXPECT_EQ(Claimable(), 0);
  EXPECT_EQ(TextOf("DealsPanel/Panel/Countdown"), "Resets  In   12h 0m");
  MoveClock(11h);
  OpenDeals();
  EXPECT_EQ(Claimable(), 0);
  EXPECT_EQ(Sent("free_gift_Deal6_rw"), 2);
  MoveClock(1h);
  OpenDeals();
  EXPECT_EQ(Claimable(), 1);
}

TEST_F(FreeDealsTest, AResetInTheSceneWaitsForTheAdvertisementAndSetsTheButtonUpOnce) {
  // Cycles of one minute. The unknown name is dropped, which leaves two cards. The money list has
  // one amount, so Deal3 keeps its authored text.
  setup.remoteKeys = {{"free_rw_gift_funnel", "0:1;3;[Deal1-Unknown-Deal3]"},
                      {"free_gift_panel_money_funnel", "7"}};
  OpenDeals();
  ASSERT_EQ(Cards().size(), 2u);
  const auto authored = engine::resources::Load<FreeRWGiftScriptable>("FreeRWGifts/Deal3");
  EXPECT_EQ(Cards()[1]->giftDescriptionText->text, authored->GiftDescription());

  AwaitFirstAdvertisement();
  const int money = PrefManager::GetMoney();
  Tap("Watch");
  // The cycle ends while the advertisement is on screen. The deal must still be paid before the
  // cards are set up again.
  Wait(61);
  WatchAdvertisement();
  Wait(kFlight);
  EXPECT_EQ(PrefManager::GetMoney(), money + 7);
  EXPECT_EQ(Cards().size(), 2u);
  EXPECT_EQ(Claimable(), 1);

  Tap("Close");
  Wait(0.2);
  Open("Deals");
  // One for each opening. A button set up again by the reset would have sent more.
  EXPECT_EQ(Sent("ui_btn_free_rw_pnl"), 2);
}

TEST_F(FreeDealsTest, AListThatNamesNoDealGivesTheBuiltInDealsWithAWarning) {
  setup.remoteKeys = {{"free_rw_gift_funnel", "1:0;2;[Unknown-Nothing]"}};
  OpenDeals();
  EXPECT_EQ(Cards().size(), 6u);
  EXPECT_EQ(log.Count(R"("1:0;2;[Unknown-Nothing]" is unusable (it names no deal))"), 1);
}

TEST_F(FreeDealsTest, ALockedButtonOnlyTellsItsLevel) {
  setup.remoteKeys = {{"ui_buttons_activation_funnel", "FreeGift_9"}};
  OpenDeals();
  // The tap in OpenDeals() must not have opened the panel, which would pause the game.
  EXPECT_FALSE(IsPaused());
  EXPECT_EQ(TextOf("Toast"), "Unlock at Lv. 9");
}

}  // namespace
