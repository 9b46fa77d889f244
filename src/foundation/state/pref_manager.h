#pragma once

#include <string_view>

#include "foundation/state/date_time.h"
#include "foundation/state/enums.h"
#include "foundation/state/statistic_value.h"

/// The game's stored preferences by name. Nothing is cached, so all readers agree. A setter that has a hub
/// event raises it after writing. Every `Change…` and `Increment…` stops at the ends of the range of `int`.
namespace PrefManager {

// Currencies and bricks. Callers test the amount before they pay.

int GetMoney();
void SetMoney(int value);

/// A gain also counts towards the money achievement.
void ChangeMoney(int value);

int GetGold();
void SetGold(int value);
void ChangeGold(int value);

int GetGem();
void SetDiamond(int value);
void ChangeGem(int value);

int AdvertisementTicket();
bool HasAdvertisementTicket();

/// A count below zero is ignored, as is a change that would lead to one.
void SetAdvertisementTicket(int count);
void ChangeAdvertisementTicket(int amount);

int BrickCount();
void SetBrickCount(int count);
void ChangeBrickCount(int amount);

// The level, counted from 1.

int GetLevel();
void SetLevel(int level);
void IncrementLevel();
void DecrementLevel();
void ResetLevel();

/// Whether the player has ever moved from one level to another.
bool IsByPass();
void SetByPass();

int RailIndex();
void SetRailIndex(int index);

// The bought levels of the upgrade buttons.

int GetIncrementButtonLevel(IncrementButtonType buttonType);
void SetIncrementButtonLevel(IncrementButtonType buttonType, int level);
void ChangeIncrementButtonLevel(IncrementButtonType buttonType, int amount);

/// Puts every button back to its starting level.
void DeleteIncrementButtonKeys();

// The tutorial and the cards.

int GetTutorialIndex();
void SetTutorialIndex(int index);
void ChangeTutorialIndex(int value);

bool IsCardPanelActive();
void SetIsCardPanelActive(bool active);

// Offers and advertising.

/// Seconds counted towards the next offer.
int CurrentOfferTimer();
void SetCurrentOfferTimer(int seconds);

int OfferActivatorIndex();
void SetOfferActivatorIndex(int index);

bool IsFirstInterCompleted();
void SetIsFirstInterCompleted(bool completed);

bool IsRateUsRequested();
void SetRateUsRequested(bool requested = true);

// Collection rooms.

/// Counted from 1.
int CollectionRoomIndex();
void SetCollectionRoomIndex(int index);

/// Bricks already paid into the current item.
int CollectionPaidBrickCount();
void SetCollectionPaidBrickCount(int count);

// Timed rewards. A time that was never set reads as `kMaxDateTime`, an unreadable one as `kMinDateTime`.

int GetDailyGiftIndex();
void SetDailyGiftIndex(int index);
void IncrementDailyGiftIndex(int incAmount);
DateTime GetDailyGiftTime();
void SetDailyGiftTime(DateTime time);

int GetCollectedGiftIndex();
void SetCollectedGiftIndex(int index);
void ChangeCollectedGiftIndex(int value);

/// The cycle of free deals to which the collected count belongs.
int GetFreeGiftCycle();
void SetFreeGiftCycle(int cycle);
DateTime GetFreeGiftFirstTime();
void SetFreeGiftFirstTime(DateTime time);

int GetAchievementDayIndex();
void SetAchievementDayIndex(int index);
DateTime GetAchievementFirstTime();
void SetAchievementFirstTime(DateTime time);

int AllTimeSpinCount();
void SetAllTimeSpinCount(int count);

// Statistics.

/// `value` is a whole number in decimal.
void SaveStatisticInfo(StatisticCardType cardType, std::string_view value);

/// Seconds for `GameTime` and an int for `EnemyKill`, each 0 when nothing readable is stored.
StatisticValue GetSavedStatisticInfo(StatisticCardType cardType);

// Keys that record that something has happened once.

void SetActivationKey(std::string_view prefKey);
bool HasActivationKey(std::string_view prefKey);

}  // namespace PrefManager
