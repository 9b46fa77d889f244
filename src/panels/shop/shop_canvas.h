#pragma once

#include <memory>

#include "engine/scene/scene_object.h"
#include "foundation/state/enums.h"
#include "foundation/state/pause_hold.h"

class ShopDataManager;

/// Readies the shop's data, and answers `GetShopData` with it.
class ShopCanvas final : public engine::Component {
 public:
  std::shared_ptr<ShopDataManager> shopDataManager;

 private:
  void OnCreate() override;
};

/// Opens and closes the shop for the hub's `OnShopStatusChanged` and `ActivateShopTab`. It needs a
/// `ShopTapMenu` below it.
class ShopSliderManager final : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> shopSliderPanel;

  void SetActivePanel(bool active) { shopSliderPanel->SetActive(active); }

  /// The buttons report for themselves, so this has nothing to send.
  void SendEvent() {}

 private:
  void OnCreate() override;
  void OnShopStatusChanged(CallbackStatus status);
  void ActivateShopTab(ShopTabButtonTypes type);

  PauseHold hold{{.currencyPriority = true}};
};
