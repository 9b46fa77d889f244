#include "foundation/state/pause_hold.h"

#include "foundation/state/action_manager.h"

bool PauseHold::Set(bool hold) {
  if (hold == held) return false;
  held = hold;
  if (scope.play) ActionManager::ChangeTimeScaleStatus(hold);
  if (scope.offers) ActionManager::ControlOfferActivatorStatus(hold);
  if (scope.currencyPriority) ActionManager::ChangeCurrencyFieldsVisibilityPriority(hold);
  return true;
}
