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
      if (cards[i]->canvasGroup->interactable && cards[i]->claimButton->Object().ActiveSelf()) return i + 1;
    }
    return 0;
  }

  void OpenDeals() {
    StartRun();
    Open("Deals");
  }
};

TEST(ResetCycleTest, CountsWholeCyclesAndRoundsTheRestUp) {
  const DateTime first{1000h};
  const struct {
    TimeSpan elapsed, length;
    int number, minutes;
  } cases[] = {{0s, 12h, 0, 720},  {12h - 30s, 12h, 0, 1}, {12h, 12h, 1, 720},
               {37h, 12h, 3, 660}, {-5h, 12h, 0, 720},     {5h, 0s, 0, 0}};
  for (const auto& [elapsed, length, number, minutes] : cases) {
    const auto cycle = ResetCycle::At(first + elapsed, first, length);
    EXPECT_EQ(std::pair(cycle.number, cycle.remainingMinutes), std::pair(number, minutes)) << elapsed.count();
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
  SkipAdvertisement();
  EXPECT_EQ(Claimable(), 1);

  Tap("Watch");
  WatchAdvertisement();
  Wait(kFlight);
  EXPECT_EQ(Claimable(), 2);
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
  MoveClock(2h);
  OpenDeals();
  EXPECT_EQ(Claimable(), 1);
}

TEST_F(FreeDealsTest, AResetInTheSceneWaitsForTheAdvertisementAndSetsTheButtonUpOnce) {
  setup.remoteKeys = {{"free_rw_gift_funnel", "0:1;3;[Deal1-Unknown-Deal3]"},
                      {"free_gift_panel_money_funnel", "7"}};
  OpenDeals();
  ASSERT_EQ(Cards().size(), 2u);
  const auto authored = engine::resources::Load<FreeRWGiftScriptable>("FreeRWGifts/Deal3");
  EXPECT_EQ(Cards()[1]->giftDescriptionText->text, authored->GiftDescription());

  AwaitFirstAdvertisement();
  const int money = PrefManager::GetMoney();
  Tap("Watch");
  Wait(61);
  WatchAdvertisement();
  Wait(kFlight);
  EXPECT_EQ(PrefManager::GetMoney(), money + 7);
  EXPECT_EQ(Cards().size(), 2u);
  EXPECT_EQ(Claimable(), 1);

  Tap("Close");
  Wait(0.2);
  Open("Deals");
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
  EXPECT_FALSE(IsPaused());
  EXPECT_EQ(TextOf("Toast"), "Unlock at Lv. 9");
}

}  // namespace
