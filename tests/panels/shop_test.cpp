/*
 * Buys, scrolls and reopens the shop through the same buttons a player uses, and reads the results
 * from the stored balances, the tab colours and the position of each section. Several tests also
 * watch the pause, which the shop may share with another open panel. Gem prices are checked right
 * after the tap, gifts only once the shop is closed and kFlight has passed.
 */
#include "foundation/state/game_manager.h"
#include "panels/shop/shop_gem_item.h"
#include "panels/shop/shop_tap_menu.h"
#include "support/reward_test.h"

namespace {

class ShopTest : public RewardTest {
 protected:
  static std::string ActiveTab() {
    // The active tab is the first one whose image is white; an empty name means that none is.
    for (const auto& tab : The<ShopTapMenu>().tabButtons) {
      if (tab->image->color == engine::kWhite) return tab->Object().Name();
    }
    return {};
  }

  /// World units from the viewport's top down to the section's.
  static float Depth(const std::string& section) {
    // Zero means that the two tops are level, and a positive result puts the section lower.
    return Find("Sections").RectTransform().WorldCorners()[1].y -
           Find(section + "Section").RectTransform().WorldCorners()[1].y;
  }
};

TEST_F(ShopTest, ABundleCostsItsGemsAtOnceAndPaysEachOfItsGifts) {
  StartMenu();
  Open("Shop");
  const auto& item = The<ShopGemItem>();
  const std::string buy = item.Object().Name() + "/Buy";
  const int money = PrefManager::GetMoney();
  const int tickets = PrefManager::AdvertisementTicket();
  // This is one gem short of two bundles: at a price of 50 it gives 99, so the first tap leaves 49
  // and the second must be refused without taking anything.
  PrefManager::SetDiamond(2 * item.gemAmount - 1);

  Tap(buy);
  EXPECT_EQ(PrefManager::GetGem(), item.gemAmount - 1);
  Tap(buy);
  EXPECT_EQ(PrefManager::GetGem(), item.gemAmount - 1);
  EXPECT_EQ(TextOf("Toast"), "Not enough gem!");

  Tap("Close");
  EXPECT_FALSE(IsPaused());
  Wait(kFlight);
  EXPECT_EQ(PrefManager::GetMoney() - money, item.ShopFrameInfo().giftData.at(0).value);
  EXPECT_EQ(PrefManager::AdvertisementTicket() - tickets, item.ShopFrameInfo().giftData.at(1).value);
}

TEST_F(ShopTest, TabsAndScrollingFollowEachOther) {
  StartMenu();
  Tap("GemCounter");
  EXPECT_NEAR(Depth("Gems"), 0, 0.01);
  for (const std::string section : {"Money", "Tickets", "Gems", "Bundles"}) {
    Tap(section + "Tab");
    Wait(1);
    EXPECT_NEAR(Depth(section), 0, 0.01) << section;
    EXPECT_EQ(ActiveTab(), section + "Tab");
  }
  // The loop ended on the Bundles tab, so the highlight can reach MoneyTab only by following the
  // drag.
  Drag({20, 150}, {20, 550}, 2);
  Wait(1);
  EXPECT_EQ(ActiveTab(), "MoneyTab");

  // Closed in the middle of a glide, it still scrolls the next time.
  Tap("TicketCounter");
  Tap("Close");
  EXPECT_FALSE(IsPaused());
  Tap("Shop");
  EXPECT_TRUE(The<ShopTapMenu>().shopScroll->Enabled());
}

TEST_F(ShopTest, RepeatedRequestsCountOnceAndLeaveTheWheelsPauseAlone) {
  setup.prefs["Level"] = 4;
  StartMenu();
  Open("Wheel");
  // The second Start and the second Complete must change nothing. The pause lasts through all four
  // requests because the wheel is still open, and it ends when the wheel closes.
  for (const auto status :
       {CallbackStatus::Start, CallbackStatus::Start, CallbackStatus::Complete, CallbackStatus::Complete}) {
    ActionManager::OnShopStatusChanged(status);
    EXPECT_EQ(CanPressSoon("MoneyTab"), status == CallbackStatus::Start);
    EXPECT_TRUE(IsPaused());
  }
  Tap("Close");
  EXPECT_FALSE(IsPaused());
}

TEST_F(ShopTest, TheFirstTouchEndsTheScrollHintForGood) {
  SkipIntroductions();
  // The key is erased before the first launch only; the second launch keeps what the first one
  // stored and must show no hint.
  setup.prefs.erase(ShopUtil::PKEY_FIRST_OPEN);
  Launch();
  Open("Shop");
  EXPECT_TRUE(engine::FindObject("ScrollHint"));
  EXPECT_LT(The<ShopTapMenu>().shopScroll->VerticalPosition(), 0.9);
  Tap({20, 400});
  EXPECT_FALSE(engine::FindObject("ScrollHint"));

  Launch();
  Open("Shop");
  EXPECT_FALSE(engine::FindObject("ScrollHint"));
}

TEST_F(ShopTest, SectionsStopAtTheViewportsTopBelowANotch) {
  StartMenu();
  // A smaller height lowers the top edge of the safe area and leaves its bottom where it was.
  screen.info.safeArea.height -= 90;
  GameManager::Instance().RestartLevel();
  Wait(0.5);
  for (const auto& [counter, section] : {std::pair("MoneyCounter", "Money"), {"TicketCounter", "Tickets"}}) {
    Open(counter);
    EXPECT_NEAR(Depth(section), 0, 0.01) << section;
    Tap("Close");
  }
}

}  // namespace
