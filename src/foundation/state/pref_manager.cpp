/*
 * Reads and writes the player's progress in the platform's preferences, through small constant
 * keys that know their name, their type and what an absent entry means. No value is cached here,
 * so each getter asks the store again. The functions that change a value by an amount compute the
 * new one with a saturating sum and pass it to the matching setter. Setters of values that others
 * display, such as the currencies, store first and then raise an event on the hub, so a handler
 * that reads the value back gets the new one.
 */
#include "foundation/state/pref_manager.h"

#include <charconv>

#include <fmt/format.h>

#include "foundation/state/action_manager.h"
#include "foundation/state/constant_utils.h"
#include "foundation/state/enum_utils.h"
#include "foundation/state/saturating.h"
#include "platform/services.h"

namespace PrefManager {
namespace {

// Looked up on each call, so the constant keys below hold no reference to the services.
platform::Preferences& Store() { return platform::Current().preferences; }

struct IntKey {
  std::string_view key;
  // What `Get` answers while nothing is stored. Reading does not store it.
  int fallback = 0;

  int Get() const { return Store().GetInt(key, fallback); }
  void Set(int value) const { Store().SetInt(key, value); }
  // Only computes the sum; the caller stores it through a setter, which also raises the event
  // where there is one. At the ends of the range it stays put instead of wrapping: 2147483647 plus
  // 5 is still 2147483647.
  int Plus(int amount) const { return SaturatingAdd(Get(), amount); }
};

struct FlagKey {
  std::string_view key;

  // Only a stored 1 is true; an absent key or any other number reads as false.
  bool Get() const { return Store().GetInt(key) == 1; }
  void Set(bool value) const { Store().SetInt(key, value ? 1 : 0); }
};

struct TimeKey {
  std::string_view key;

  // A time that was never stored reads as the largest date, so it lies after any real one. Callers
  // that compare with the present must expect that.
  DateTime Get() const { return Store().HasKey(key) ? FromStoredText(Store().GetString(key)) : kMaxDateTime; }
  void Set(DateTime time) const { Store().SetString(key, ToStoredText(time)); }
};

constexpr IntKey kMoney{ConstantUtils::PKEY_MONEY};
constexpr IntKey kGold{ConstantUtils::PKEY_GOLD};
// A new player has 100 gems without anything being stored. A first change of -30 therefore stores
// 70.
constexpr IntKey kGems{"diamond", 100};
constexpr IntKey kTickets{"ad_ticket"};
constexpr IntKey kBricks{"brick_count"};
constexpr IntKey kLevel{ConstantUtils::PKEY_LEVEL, 1};
constexpr FlagKey kByPass{ConstantUtils::PKEY_BYPASS};
constexpr IntKey kRailIndex{"rail_index"};
constexpr IntKey kTutorialIndex{"tutorial_index"};
constexpr FlagKey kCardPanelActive{"CardPanelActive"};
constexpr IntKey kOfferTimer{"offer_timer_pkey"};
constexpr IntKey kOfferIndex{"offer_activator_index"};
constexpr FlagKey kFirstInterCompleted{"first_inter_completed"};
constexpr FlagKey kRateUsRequested{"rate_us_request_pref"};
constexpr IntKey kRoomIndex{"collection_room_index", 1};
constexpr IntKey kPaidBricks{"collection_item_paid_brick_count"};
constexpr IntKey kDailyGiftIndex{"daily_gift_index"};
constexpr TimeKey kDailyGiftTime{"daily_gift_time"};
constexpr IntKey kCollectedGiftIndex{"free_gift_panel_collected_element_index"};
constexpr IntKey kFreeGiftCycle{"free_gift_cycle"};
constexpr TimeKey kFreeGiftFirstTime{"free_gift_first_date_time"};
constexpr IntKey kAchievementDayIndex{"achievement_day_index_key"};
constexpr TimeKey kAchievementFirstTime{"achievement_first_time_key"};
constexpr IntKey kSpinCount{"spin_count"};

std::string IncrementButtonKey(IncrementButtonType buttonType) {
  // The enumerator's name is part of the key, so renaming one would lose the level stored under
  // it. The number after "r" is always 0.
  return fmt::format("r{0}_increment_btn_{1}", 0, engine::EnumName(buttonType));
}

}  // namespace

int GetMoney() { return kMoney.Get(); }

void SetMoney(int value) {
  kMoney.Set(value);
  ActionManager::OnMoneyCurrencyChanged();
}

void ChangeMoney(int value) {
  // Only gains count towards the achievement, and only here: `SetMoney` reports none. The balance
  // is read after this call, so a change that a handler makes to it is kept, but the handler
  // itself still sees the old balance.
  if (value > 0) ActionManager::UpdateAchievementData(AchievementType::Money, static_cast<float>(value));
  SetMoney(kMoney.Plus(value));
}

int GetGold() { return kGold.Get(); }
void ChangeGold(int value) { SetGold(kGold.Plus(value)); }

void SetGold(int value) {
  kGold.Set(value);
  ActionManager::OnGoldCurrencyChanged();
}

int GetGem() { return kGems.Get(); }
void ChangeGem(int value) { SetDiamond(kGems.Plus(value)); }

void SetDiamond(int value) {
  kGems.Set(value);
  ActionManager::OnGemChanged();
}

int AdvertisementTicket() { return kTickets.Get(); }
bool HasAdvertisementTicket() { return AdvertisementTicket() > 0; }
void ChangeAdvertisementTicket(int amount) { SetAdvertisementTicket(kTickets.Plus(amount)); }

void SetAdvertisementTicket(int count) {
  // A negative count is refused without an event. With 1 ticket, a change of -2 leaves 1 ticket;
  // it does not go down to 0. The other currencies have no such check.
  if (count < 0) return;
  kTickets.Set(count);
  ActionManager::AdvertisementTicketCountChanged();
}

int BrickCount() { return kBricks.Get(); }
void ChangeBrickCount(int amount) { SetBrickCount(kBricks.Plus(amount)); }

void SetBrickCount(int count) {
  kBricks.Set(count);
  ActionManager::OnBrickCountChanged();
}

int GetLevel() { return kLevel.Get(); }
void SetLevel(int level) { kLevel.Set(level); }
void IncrementLevel() { SetLevel(kLevel.Plus(1)); }
// Stops at the first level: at level 1 the sum is 0, and 1 is stored again.
void DecrementLevel() { SetLevel(std::max(kLevel.Plus(-1), 1)); }
void ResetLevel() { SetLevel(kLevel.fallback); }

bool IsByPass() { return kByPass.Get(); }
void SetByPass() { kByPass.Set(true); }

int RailIndex() { return kRailIndex.Get(); }

void SetRailIndex(int index) {
  kRailIndex.Set(index);
  ActionManager::RailIndexChanged(index);
}

int GetIncrementButtonLevel(IncrementButtonType buttonType) {
  // The fallback depends on the button: an untouched `AddWagon` reads as 1, the others as 0. A
  // first change by 1 thus stores 2 or 1.
  return Store().GetInt(IncrementButtonKey(buttonType), EnumUtils::GetDefaultPrefValue(buttonType));
}

void SetIncrementButtonLevel(IncrementButtonType buttonType, int level) {
  Store().SetInt(IncrementButtonKey(buttonType), level);
}

void ChangeIncrementButtonLevel(IncrementButtonType buttonType, int amount) {
  SetIncrementButtonLevel(buttonType, SaturatingAdd(GetIncrementButtonLevel(buttonType), amount));
}

// Writes each button's starting level over the stored one; the keys themselves stay in the store.
void DeleteIncrementButtonKeys() {
  for (const auto& member : engine::kEnumMembers<IncrementButtonType>) {
    SetIncrementButtonLevel(member.value, EnumUtils::GetDefaultPrefValue(member.value));
  }
}

int GetTutorialIndex() { return kTutorialIndex.Get(); }
void SetTutorialIndex(int index) { kTutorialIndex.Set(index); }
void ChangeTutorialIndex(int value) { SetTutorialIndex(kTutorialIndex.Plus(value)); }

bool IsCardPanelActive() { return kCardPanelActive.Get(); }
void SetIsCardPanelActive(bool active) { kCardPanelActive.Set(active); }

int CurrentOfferTimer() { return kOfferTimer.Get(); }

void SetCurrentOfferTimer(int seconds) {
  kOfferTimer.Set(seconds);
  ActionManager::OnOfferTimerChanged(seconds);
}

int OfferActivatorIndex() { return kOfferIndex.Get(); }
void SetOfferActivatorIndex(int index) { kOfferIndex.Set(index); }

bool IsFirstInterCompleted() { return kFirstInterCompleted.Get(); }
void SetIsFirstInterCompleted(bool completed) { kFirstInterCompleted.Set(completed); }

bool IsRateUsRequested() { return kRateUsRequested.Get(); }
void SetRateUsRequested(bool requested) { kRateUsRequested.Set(requested); }

int CollectionRoomIndex() { return kRoomIndex.Get(); }
void SetCollectionRoomIndex(int index) { kRoomIndex.Set(index); }

int CollectionPaidBrickCount() { return kPaidBricks.Get(); }
void SetCollectionPaidBrickCount(int count) { kPaidBricks.Set(count); }

int GetDailyGiftIndex() { return kDailyGiftIndex.Get(); }
void SetDailyGiftIndex(int index) { kDailyGiftIndex.Set(index); }
void IncrementDailyGiftIndex(int incAmount) { SetDailyGiftIndex(kDailyGiftIndex.Plus(incAmount)); }
DateTime GetDailyGiftTime() { return kDailyGiftTime.Get(); }
void SetDailyGiftTime(DateTime time) { kDailyGiftTime.Set(time); }

int GetCollectedGiftIndex() { return kCollectedGiftIndex.Get(); }
void SetCollectedGiftIndex(int index) { kCollectedGiftIndex.Set(index); }
void ChangeCollectedGiftIndex(int value) { SetCollectedGiftIndex(kCollectedGiftIndex.Plus(value)); }
int GetFreeGiftCycle() { return kFreeGiftCycle.Get(); }
void SetFreeGiftCycle(int cycle) { kFreeGiftCycle.Set(cycle); }
DateTime GetFreeGiftFirstTime() { return kFreeGiftFirstTime.Get(); }
void SetFreeGiftFirstTime(DateTime time) { kFreeGiftFirstTime.Set(time); }

int GetAchievementDayIndex() { return kAchievementDayIndex.Get(); }
void SetAchievementDayIndex(int index) { kAchievementDayIndex.Set(index); }
DateTime GetAchievementFirstTime() { return kAchievementFirstTime.Get(); }
void SetAchievementFirstTime(DateTime time) { kAchievementFirstTime.Set(time); }

int AllTimeSpinCount() { return kSpinCount.Get(); }
void SetAllTimeSpinCount(int count) { kSpinCount.Set(count); }

// The text should begin with a whole number, in seconds for `GameTime`, because
// `GetSavedStatisticInfo` reads no more than that.
void SaveStatisticInfo(StatisticCardType cardType, std::string_view value) {
  Store().SetString(engine::EnumName(cardType), value);
}

StatisticValue GetSavedStatisticInfo(StatisticCardType cardType) {
  const std::string text = Store().GetString(engine::EnumName(cardType));
  int number = 0;
  // Leaves `number` at 0 when the text is empty, does not start with a number or holds one too
  // large for an int. Parsing stops at the first other character, so "12.7" gives 12.
  std::from_chars(text.data(), text.data() + text.size(), number);
  switch (cardType) {
    case StatisticCardType::GameTime:
      return TimeSpan(number);
    case StatisticCardType::EnemyKill:
      return number;
  }
  // Reached only by a value that is neither of the two enumerators.
  return {};
}

void SetActivationKey(std::string_view prefKey) { Store().SetString(prefKey, "true"); }
// Only the key's presence counts; the text stored with it is not looked at.
bool HasActivationKey(std::string_view prefKey) { return Store().HasKey(prefKey); }

}  // namespace PrefManager
