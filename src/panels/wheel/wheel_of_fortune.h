#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"
#include "foundation/state/owed_rewards.h"
#include "foundation/state/pause_hold.h"
#include "panels/wheel/wheel_data.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

class WheelLight;
class WheelSlot;

/// The wheel of fortune, opened and closed through the hub's `OnSpinPanelStatusChanged`. It needs a
/// `CanvasGroup` beside it, and its object's first child is the panel.
class WheelOfFortune final : public engine::Component {
 public:
  static constexpr float kSlotDegrees = 45;

  std::shared_ptr<const WheelData> wheelData;
  engine::Ref<engine::SceneObject> freeSpinButton;
  engine::Ref<engine::SceneObject> spinAdButton;
  engine::Ref<engine::SceneObject> spinTicketButton;  ///< Optional, and never shown.
  engine::Ref<engine::Transform> wheelPart;           ///< The disc with its frame.
  engine::Ref<engine::Transform> wheel;               ///< The disc, with a `WheelSlot` for each prize.
  engine::Ref<engine::Transform> indicator;           ///< The flapper at the top.
  engine::Ref<engine::Transform> lightParent;
  std::vector<WheelSlotType> designatedOrderPrizes;  ///< The prizes of the very first spins.

  /// True until the player's first spin has started.
  static bool HasFirstSpin();

  void FreeSpin();
  void WheelRewardAd();
  void ExitButton();

 private:
  void OnCreate() override;
  void OnSpinPanelStatusChanged(CallbackStatus status, bool automaticSpin);
  void SetActivePanel(bool isActive);
  void PlayOpening();
  void FillSlots();
  std::vector<engine::Ref<engine::SceneObject>> SpinButtons() const;
  void UpdateInput();

  void OnWheelStart();
  int DrawSlot() const;
  void MoveFlapper(float wheelDegrees);
  void GivePrize(const WheelSlotInfo& info, OwedRewards::Token owed);

  engine::Ref<engine::SceneObject> panel;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  std::vector<engine::Ref<WheelLight>> lights;
  std::vector<engine::Ref<WheelSlot>> slots;
  WheelData cloneWheelData;
  PauseHold hold{{.currencyPriority = true}};
  int slotsPassed = 0;

  // The panel takes no input during any of these.
  bool opening = false;
  bool awaitingAutomaticSpin = false;
  bool spinning = false;
};
