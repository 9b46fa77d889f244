#pragma once

#include <string>

#include "gameplay/upgrades/increment_button.h"

/// Buys wagons while the train has room and the funnel has a step left, and says of which level they are.
class AddWagonIncrementButton final : public IncrementButton {
 public:
  engine::Ref<engine::Text> levelTextTMP;

  /// {0} is the wagons' level, {1} the button's, and {2} the button's level at which the step ends.
  std::string levelTextPrefix;

  void ChangeClickableStatus(bool clickable) override;

 private:
  void OnCreate() override;
  void UpdateFields() override;

  void OnIncrementButtonProcessCompleted(IncrementButtonType);
  void OnMergeStatusChanged(bool);

  /// The level line, or the full state. True when a wagon can be bought.
  bool ShowLevelLine();
  void ShowFull();
};
