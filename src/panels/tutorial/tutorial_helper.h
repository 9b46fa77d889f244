#pragma once

#include "engine/scene/component.h"
#include "foundation/framework/run.h"
#include "foundation/state/enums.h"

/// Follows the player's upgrades from one step of the tutorial to the next, and starts the brick step.
class TutorialHelper final : public engine::Component {
 private:
  void OnCreate() override;
  void OnStart() override;

  void OnCollectionRoomFocused(int roomIndex);
  void StartBrickStep();

  void WatchUpgrades(bool watch);
  void OnIncrementButtonProcessCompleted(IncrementButtonType type);
  void CheckFirstWagons();
  void StartMergeStep();

  /// In place of what was waiting.
  void After(float seconds, void (TutorialHelper::*then)());

  Run waitForTime;
};
