#pragma once

#include "gameplay/upgrades/increment_button.h"

/// Can be pressed exactly while the train has wagons to merge.
class MergeIncrementButton final : public IncrementButton {
 public:
  void RegionChanged() override;

  /// Asks the train, whatever it is told.
  void ChangeClickableStatus(bool) override;

 private:
  void OnCreate() override;

  void OnMergeComplete(bool hasMergable) { ChangeButtonMergeState(hasMergable); }
  void OnIncrementButtonsInitialized();
  void ChangeButtonMergeState(bool hasMergable);
};
