#include "foundation/state/owed_rewards.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "engine/core/global.h"
#include "foundation/state/pref_manager.h"
#include "foundation/state/saturating.h"
#include "platform/services.h"

namespace OwedRewards {
namespace {

/// Where the total owed of one kind is stored, and how it is paid out.
struct Account {
  std::string_view key;
  void (*credit)(int);

  int Total() const { return platform::Current().preferences.GetInt(key); }

  void SetTotal(int total) const {
    auto& preferences = platform::Current().preferences;
    total == 0 ? preferences.DeleteKey(key) : preferences.SetInt(key, total);
  }
};

constexpr Account kGold{"owed_gold", PrefManager::ChangeGold};
constexpr Account kMoney{"owed_money", PrefManager::ChangeMoney};
constexpr Account kGems{"owed_gems", PrefManager::ChangeGem};
constexpr Account kTickets{"owed_tickets", PrefManager::ChangeAdvertisementTicket};
constexpr Account kBricks{"owed_bricks", PrefManager::ChangeBrickCount};

struct Debt {
  const Account* account;
  int amount;
  int booked;  ///< What it added to the total: less than `amount` when that was at the end of its range.
};

struct OpenDebts {
  std::map<int, Debt> byToken;
  int lastToken = 0;
};

Token Book(const Account& account, int amount) {
  const int before = account.Total();
  account.SetTotal(SaturatingAdd(before, amount));
  auto& open = engine::Global<OpenDebts>();
  open.byToken[++open.lastToken] = {&account, amount, account.Total() - before};
  return {open.lastToken};
}

}  // namespace

Token Record(CurrencyType currency, int amount) {
  switch (currency) {
    case CurrencyType::Gold:
      return Book(kGold, amount);
    case CurrencyType::Money:
      return Book(kMoney, amount);
    case CurrencyType::Gem:
      return Book(kGems, amount);
    case CurrencyType::Ticket:
      return Book(kTickets, amount);
    default:
      return {};
  }
}

Token RecordBricks(int count) { return Book(kBricks, count); }

bool Settle(Token token) {
  const auto entry = engine::Global<OpenDebts>().byToken.extract(token.id);
  if (!entry) return false;
  const auto [account, amount, booked] = entry.mapped();
  account->SetTotal(account->Total() - booked);
  account->credit(amount);
  return true;
}

void SettleAll() {
  auto& open = engine::Global<OpenDebts>().byToken;
  for (const Account* account : {&kGold, &kMoney, &kGems, &kTickets, &kBricks}) {
    // The books are closed before the credit, whose handlers may record or settle in their turn.
    const int total = account->Total();
    std::erase_if(open, [account](const auto& entry) { return entry.second.account == account; });
    account->SetTotal(0);
    if (total != 0) account->credit(total);
  }
}

}  // namespace OwedRewards
