#pragma once

#include "engine/ui/button.h"
#include "foundation/ui/ui_timer.h"
#include "gameplay/level/game_end_panel.h"

/// Offers to go on after a loss, for as long as its countdown runs.
class RevivePanel final : public engine::Component {
 public:
  engine::Ref<engine::Transform> medkitTR;  ///< The icon, which pulses.
  engine::Ref<engine::Text> reviveDiamondButtonTMP;
  engine::Ref<engine::Button> reviveRWButton;  ///< Revives for nothing.
  engine::Ref<engine::Button> reviveDiamondButton;
  engine::Ref<UITimer> reviveTimer;
  engine::Action<PanelType> ReviveTimerCompletedCallback;  ///< Names the panel that is to follow.
  int revivePrice = 0;                                     ///< Gems.
  int reviveSeconds = 0;                                   ///< Real time.

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnReviveTimerCompleted();
  void ReviveForGems();
  void Revive();
};
