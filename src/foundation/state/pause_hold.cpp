/*
 * Turns a change of a panel's hold into the hub events that its scope names.
 */
#include "foundation/state/pause_hold.h"

#include "foundation/state/action_manager.h"

namespace {

void Raise(const PauseHold::Scope& scope, bool hold) {
  if (scope.play) ActionManager::ChangeTimeScaleStatus(hold);
  if (scope.offers) ActionManager::ControlOfferActivatorStatus(hold);
  if (scope.currencyPriority) ActionManager::ChangeCurrencyFieldsVisibilityPriority(hold);
  if (scope.interstitial) ActionManager::ControlInterstitialTimer(hold);
}

}  // namespace

bool PauseHold::Set(bool hold) {
  if (hold == held) return false;
  // Changed before the hub is told, so a handler that asks for the same state again gets false and
  // raises nothing.
  held = hold;
  Raise(scope, hold);
  return true;
}

void PauseHold::Renew() const {
  if (held) Raise(scope, true);
}
