/*
 * Checks the saved player data: its keys and defaults, the events that a change raises, the limits
 * of each amount, and the stored form of times. It also covers owed rewards, which are recorded
 * first and paid later, even after a restart. Tests write raw preferences to check the getters, or
 * go through the setters and read the raw text back, so a changed key or format shows up here.
 */
#include "foundation/state/pref_manager.h"

#include <climits>
#include <cstdlib>

#include "foundation/foundation_test.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/constant_utils.h"
#include "foundation/state/owed_rewards.h"

namespace {

using namespace PrefManager;
using namespace std::chrono_literals;
using PrefManagerTest = FoundationTest;
using OwedRewardsTest = FoundationTest;

const engine::Owner kNobody = engine::Owner::Nobody();

TEST_F(PrefManagerTest, KeysAndDefaultsAreThoseOfExistingInstalls) {
  // A getter that reads another key would miss the progress already saved on players' devices.
  // Each default is checked before 77 is written under the raw key, since afterwards it no longer
  // shows.
  const std::tuple<const char*, int, int (*)()> keys[] = {
      {"Money", 0, GetMoney},
      {"gold", 0, GetGold},
      {"diamond", 100, GetGem},
      {"ad_ticket", 0, AdvertisementTicket},
      {"brick_count", 0, BrickCount},
      {"Level", 1, GetLevel},
      {"rail_index", 0, RailIndex},
      {"tutorial_index", 0, GetTutorialIndex},
      {"offer_timer_pkey", 0, CurrentOfferTimer},
      {"offer_activator_index", 0, OfferActivatorIndex},
      {"collection_room_index", 1, CollectionRoomIndex},
      {"collection_item_paid_brick_count", 0, CollectionPaidBrickCount},
      {"daily_gift_index", 0, GetDailyGiftIndex},
      {"free_gift_panel_collected_element_index", 0, GetCollectedGiftIndex},
      {"achievement_day_index_key", 0, GetAchievementDayIndex},
      {"spin_count", 0, AllTimeSpinCount},
      {"r0_increment_btn_AddWagon", 1, [] { return GetIncrementButtonLevel(IncrementButtonType::AddWagon); }},
      {"r0_increment_btn_Merge", 0, [] { return GetIncrementButtonLevel(IncrementButtonType::Merge); }}};
  for (const auto& [key, fallback, get] : keys) {
    EXPECT_EQ(get(), fallback) << key;
    Prefs().SetInt(key, 77);
    EXPECT_EQ(get(), 77) << key;
  }

  for (const auto& [key, get] : {std::pair{"Bypass", &IsByPass},
                                 {"first_inter_completed", IsFirstInterCompleted},
                                 {"rate_us_request_pref", IsRateUsRequested},
                                 {"CardPanelActive", IsCardPanelActive}}) {
    // Only a stored 1 means true; any other number, such as this 2, reads as false.
    Prefs().SetInt(key, 2);
    EXPECT_FALSE(get()) << key;
    Prefs().SetInt(key, 1);
    EXPECT_TRUE(get()) << key;
  }
}

TEST_F(PrefManagerTest, AGainCountsForTheAchievementBeforeItIsWrittenAndAnnounced) {
  std::string seen;
  // The achievement event fires while the old amount is still stored, hence "+50 at 0". The loss
  // of 70 raises no such event, and money may go below zero.
  ActionManager::UpdateAchievementData.Add(
      kNobody, [&](AchievementType, float gain) { seen += fmt::format("+{} at {}; ", gain, GetMoney()); });
  ActionManager::OnMoneyCurrencyChanged.Add(kNobody, [&] { seen += fmt::format("now {}; ", GetMoney()); });
  ChangeMoney(50);
  ChangeMoney(-70);
  EXPECT_EQ(seen, "+50 at 0; now 50; now -20; ");
}

TEST_F(PrefManagerTest, EachCurrencySaturatesAndTellsOnlyItsOwnListener) {
  for (const auto type : {CurrencyType::Gold, CurrencyType::Money, CurrencyType::Gem, CurrencyType::Ticket}) {
    const engine::Tracked listener;
    int changes = 0;
    // The listener is tied to an owner that lives for one pass, so each currency starts with a
    // listener and a count of its own.
    ConstantUtils::AddCurrencyListener(type, {listener, [&] { ++changes; }});
    ConstantUtils::ChangeCurrency(type, INT_MAX - 500);
    // A change of no currency must reach no listener. The last change comes after the removal, so
    // one call in all is expected.
    ConstantUtils::ChangeCurrency(CurrencyType::None, 5);
    ConstantUtils::RemoveCurrencyListener(type, listener);
    ConstantUtils::ChangeCurrency(type, 1000);
    EXPECT_EQ(changes, 1);
    // Gems start at 100, the others at 0, but INT_MAX - 500 still fits in each case; the 1000
    // after it would overflow and stops at INT_MAX.
    EXPECT_EQ(ConstantUtils::GetCurrency(type), INT_MAX);
    EXPECT_TRUE(ConstantUtils::HasEnoughCurrency(type, INT_MAX));
  }
  // Without a currency nothing can be paid, not even a price of 0.
  EXPECT_FALSE(ConstantUtils::HasEnoughCurrency(CurrencyType::None, 0));
  SetBrickCount(INT_MIN + 1);
  ChangeBrickCount(-5);
  EXPECT_EQ(BrickCount(), INT_MIN);
}

TEST_F(PrefManagerTest, TicketsNeverGoBelowZero) {
  int changes = 0;
  ActionManager::AdvertisementTicketCountChanged.Add(kNobody, [&] { ++changes; });
  SetAdvertisementTicket(2);
  // A loss larger than the balance is refused as a whole, not cut to what is there, and announces
  // nothing. The two changes counted are the two calls of the setter.
  ChangeAdvertisementTicket(-3);
  EXPECT_EQ(AdvertisementTicket(), 2);
  SetAdvertisementTicket(0);
  EXPECT_FALSE(HasAdvertisementTicket());
  EXPECT_EQ(changes, 2);
}

TEST_F(PrefManagerTest, TimesReadBackInOneFixedForm) {
  // A time that was never stored reads as the latest date, which stands for "never".
  EXPECT_EQ(ToStoredText(GetDailyGiftTime()), "9999-12-31 23:59:59");
  EXPECT_TRUE(IsNever(GetFreeGiftFirstTime()));

  // A leap day close to midnight, next to both ends of the range, covers the calendar's edges in
  // the round trip.
  const DateTime leapNight = std::chrono::sys_days(2028y / 2 / 29) + 23h + 4min + 5s;
  for (const DateTime time : {kMinDateTime, kMaxDateTime, leapNight}) {
    SetAchievementFirstTime(time);
    EXPECT_EQ(GetAchievementFirstTime(), time);
  }
  EXPECT_EQ(Prefs().GetString("achievement_first_time_key"), "2028-02-29 23:04:05");

  for (const char* damaged :
       {"", "soon", "2027-02-29 10:00:00", "2028-02-28 25:00:00", "2028/02/28 10:00:00"}) {
    // Text that can't be read gives the earliest date, unlike a missing value, which gives the
    // latest. That includes a 29 February in a year without one, an hour of 25 and the wrong
    // separators.
    Prefs().SetString("daily_gift_time", damaged);
    EXPECT_EQ(GetDailyGiftTime(), kMinDateTime) << damaged;
  }
}

TEST(DateTimeTest, LocalTimeFollowsTheDeviceZoneButNeverStaysNever) {
  const char* zone = std::getenv("TZ");
  // Copied into a string, because the pointer from getenv may become invalid once setenv changes
  // the variable.
  const std::optional<std::string> earlier = zone ? std::optional(zone) : std::nullopt;
  // In POSIX zone texts a plus means west of UTC, so local time is 3 h 30 min behind and noon
  // becomes 08:30.
  setenv("TZ", "WEST+3:30", 1);
  const DateTime noon = std::chrono::sys_days(2026y / 1 / 31) + 12h;
  EXPECT_EQ(ToLocalTime(noon), noon - 3h - 30min);
  // Shifting the latest date by the zone would turn "never" into an ordinary time, so it has to
  // pass through unchanged.
  EXPECT_TRUE(IsNever(ToLocalTime(kMaxDateTime)));
  // The environment belongs to the whole process, so the earlier zone is put back for the tests
  // that follow.
  earlier ? setenv("TZ", earlier->c_str(), 1) : unsetenv("TZ");
}

TEST_F(PrefManagerTest, LevelsNeverFallBelowTheirFirst) {
  PrefManager::SetLevel(2);
  PrefManager::DecrementLevel();
  PrefManager::DecrementLevel();
  EXPECT_EQ(PrefManager::GetLevel(), 1);

  using enum IncrementButtonType;
  for (const auto type : {AddWagon, Speed}) PrefManager::ChangeIncrementButtonLevel(type, 5);
  // Deleting the keys brings back each button's default, and that is 1 for AddWagon but 0 for
  // Speed.
  PrefManager::DeleteIncrementButtonKeys();
  EXPECT_EQ(PrefManager::GetIncrementButtonLevel(AddWagon), 1);
  EXPECT_EQ(PrefManager::GetIncrementButtonLevel(Speed), 0);
}

TEST_F(PrefManagerTest, TheBestTimeIsZeroUntilOneIsStored) {
  EXPECT_EQ(GetSavedStatisticInfo(StatisticCardType::GameTime), StatisticValue(0s));
  SaveStatisticInfo(StatisticCardType::GameTime, "75");
  EXPECT_EQ(GetSavedStatisticInfo(StatisticCardType::GameTime), StatisticValue(75s));
  // The time is kept as plain text in whole seconds, under the name of the statistic.
  EXPECT_EQ(Prefs().GetString("GameTime"), "75");
}

TEST_F(OwedRewardsTest, ATokenPaysOnceWhoeverSettlesIt) {
  const auto first = OwedRewards::Record(CurrencyType::Money, 30);
  const auto second = OwedRewards::Record(CurrencyType::Money, 500);
  // Recording only notes the debt; the money moves when the token is settled. Settle then returns
  // true for the call that paid.
  EXPECT_EQ(GetMoney(), 0);
  EXPECT_TRUE(OwedRewards::Settle(first));
  EXPECT_FALSE(OwedRewards::Settle(first));
  EXPECT_EQ(GetMoney(), 30);

  OwedRewards::SettleAll();
  // SettleAll has already paid this token, so settling it late must not pay the 500 again.
  EXPECT_FALSE(OwedRewards::Settle(second));
  // A reward without a currency can be recorded, but there is nothing to pay for it.
  EXPECT_FALSE(OwedRewards::Settle(OwedRewards::Record(CurrencyType::None, 9)));
  OwedRewards::SettleAll();
  EXPECT_EQ(GetMoney(), 530);
}

TEST_F(OwedRewardsTest, WhatWasStillFlyingAtAQuitIsPaidOnceAfterIt) {
  const auto arrived = OwedRewards::Record(CurrencyType::Gem, 5);
  (void)OwedRewards::Record(CurrencyType::Gem, 20);
  (void)OwedRewards::Record(CurrencyType::Ticket, 2);
  (void)OwedRewards::RecordBricks(10);
  Frame();
  OwedRewards::Settle(arrived);
  // The second launch shows that paid debts are forgotten for good and not paid at each start.
  for (int launch = 0; launch < 2; ++launch) {
    Launch();
    OwedRewards::SettleAll();
    // The default of 100 gems, the 5 settled before the quit and the 20 still owed.
    EXPECT_EQ(GetGem(), 125);
    EXPECT_EQ(AdvertisementTicket(), 2);
    EXPECT_EQ(BrickCount(), 10);
  }
}

TEST_F(OwedRewardsTest, DebtsBeyondTheRangeLeaveNothingBehind) {
  // Together the two debts are more than an int holds. If their sum were cut to INT_MAX when
  // recorded, settling both would leave a negative rest, and SettleAll would then take money away.
  const auto first = OwedRewards::Record(CurrencyType::Money, 2'000'000'000);
  const auto second = OwedRewards::Record(CurrencyType::Money, 2'000'000'000);
  OwedRewards::Settle(first);
  OwedRewards::Settle(second);
  OwedRewards::SettleAll();
  EXPECT_EQ(GetMoney(), INT_MAX);
}

}  // namespace
