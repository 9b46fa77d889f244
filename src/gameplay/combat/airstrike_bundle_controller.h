#pragma once

#include "engine/scene/component.h"
#include "foundation/state/enums.h"

/// Hides its object once a feature state is on.
class AirstrikeBundleController final : public engine::Component {
 public:
  ShopItemType itemType = ShopItemType::AirStrikeBundle;

  void OnShopItemActivated(ShopItemType activated);

 private:
  void OnCreate() override;
};
