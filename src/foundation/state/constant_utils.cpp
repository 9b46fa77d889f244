/*
 * Looks up a currency's getter, changer and change event in one table, which serves all the public
 * functions. A type without a row is tolerated: it reads as 0, is never enough, and changes or
 * listeners for it are dropped silently. A new currency therefore needs only a row here.
 */
#include "foundation/state/constant_utils.h"

#include "foundation/state/action_manager.h"
#include "foundation/state/pref_manager.h"

namespace ConstantUtils {
namespace {

struct Currency {
  CurrencyType type;
  int (*get)();
  void (*change)(int);
  // A reference, so that listeners land on the hub's own delegate and not on a copy.
  engine::Action<>& changed;
};

constexpr Currency kCurrencies[] = {
    {CurrencyType::Gold, PrefManager::GetGold, PrefManager::ChangeGold, ActionManager::OnGoldCurrencyChanged},
    {CurrencyType::Money, PrefManager::GetMoney, PrefManager::ChangeMoney,
     ActionManager::OnMoneyCurrencyChanged},
    {CurrencyType::Gem, PrefManager::GetGem, PrefManager::ChangeGem, ActionManager::OnGemChanged},
    {CurrencyType::Ticket, PrefManager::AdvertisementTicket, PrefManager::ChangeAdvertisementTicket,
     ActionManager::AdvertisementTicketCountChanged},
};

const Currency* Find(CurrencyType type) {
  const auto found = std::ranges::find(kCurrencies, type, &Currency::type);
  return found == std::end(kCurrencies) ? nullptr : found;
}

}  // namespace

int GetCurrency(CurrencyType type) {
  const Currency* currency = Find(type);
  return currency ? currency->get() : 0;
}

bool HasEnoughCurrency(CurrencyType type, int price) {
  const Currency* currency = Find(type);
  // An unknown type fails even at price 0, where comparing the result of `GetCurrency` would pass.
  return currency && currency->get() >= price;
}

void ChangeCurrency(CurrencyType type, int amount) {
  if (const Currency* currency = Find(type)) currency->change(amount);
}

void AddCurrencyListener(CurrencyType type, const engine::Action<>& callback) {
  if (const Currency* currency = Find(type)) currency->changed.Add(callback);
}

void RemoveCurrencyListener(CurrencyType type, engine::Owner owner) {
  if (const Currency* currency = Find(type)) currency->changed.RemoveAll(owner);
}

}  // namespace ConstantUtils
