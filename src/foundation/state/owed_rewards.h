#pragma once

#include "foundation/state/enums.h"

/// Rewards that have been earned but are still flying to their counter.
///
/// What is owed is kept in the preferences beside the currencies, and a frame's changes are stored as one.
/// So wherever the game is quit or restarted, an amount is either still owed or credited, never both.
namespace OwedRewards {

/// Stands for one recorded amount. Copies stand for the same one, and a default one for nothing.
struct Token {
  int id = 0;
};

/// A type that is no currency records nothing.
[[nodiscard]] Token Record(CurrencyType currency, int amount);
[[nodiscard]] Token RecordBricks(int count);

/// Credits the amount, unless that has happened already. True when this call did it.
bool Settle(Token token);

/// Credits all that is owed, from this launch or an earlier one. Every token is settled afterwards.
void SettleAll();

}  // namespace OwedRewards
