#include "panels/hud/counters.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "extension/calc_utils.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/constant_utils.h"
#include "foundation/state/pref_manager.h"

using BroventGames::CalcUtils::FormatNumber;

void CurrencyTextController::OnCreate() {
  currencyText = Object().GetComponentInChildren<engine::Text>();
  OnCurrencyChanged();
  ConstantUtils::AddCurrencyListener(currencyType, {this, &CurrencyTextController::OnCurrencyChanged});
}

void CurrencyTextController::OnStart() { currencyAreaButton->interactable = true; }

void CurrencyTextController::OnCurrencyChanged() {
  currencyText->text = FormatNumber(ConstantUtils::GetCurrency(currencyType), ".");
}

void CurrencyTextController::ActivateShopTabButton() { ActionManager::ActivateShopTab(shopTabType); }

void BrickInfoArea::OnStart() {
  brickCountTMP = Object().GetComponentInChildren<engine::Text>();
  ActionManager::OnBrickCountChanged.Add(this, &BrickInfoArea::UpdateField);
  UpdateField();
}

void BrickInfoArea::UpdateField() { brickCountTMP->text = FormatNumber(PrefManager::BrickCount(), "."); }
