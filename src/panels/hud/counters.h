#pragma once

#include "engine/scene/component.h"
#include "foundation/state/enums.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// Shows the amount of one currency in the first text below it.
class CurrencyTextController final : public engine::Component {
 public:
  CurrencyType currencyType = CurrencyType::Money;
  ShopTabButtonTypes shopTabType = ShopTabButtonTypes::MoneyPacks;
  engine::Ref<engine::Button> currencyAreaButton;

  void OnCurrencyChanged();

  /// Opens the shop at this counter's tab.
  void ActivateShopTabButton();

 private:
  void OnCreate() override;
  void OnStart() override;

  engine::Ref<engine::Text> currencyText;
};

/// Shows the number of bricks in the first text below it.
class BrickInfoArea final : public engine::Component {
 public:
  void UpdateField();

 private:
  void OnStart() override;

  engine::Ref<engine::Text> brickCountTMP;
};
