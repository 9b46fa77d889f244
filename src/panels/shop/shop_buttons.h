#pragma once

#include "engine/scene/component.h"

/// The shop's menu button, which appears after the tutorial. It needs a `Button` beside it and a
/// `UIButtonLock` below it.
class UIShopButton final : public engine::Component {
 private:
  void OnStart() override;
  void Show();
};

/// Makes the `Button` beside it close the shop.
class ShopExitButton final : public engine::Component {
 private:
  void OnCreate() override;
};
