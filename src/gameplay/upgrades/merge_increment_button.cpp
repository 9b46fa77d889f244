/*
 * Keeps a merge button clickable in step with the train: its events and requests all end in
 * ChangeButtonMergeState, which redraws the button only when the answer changes.
 */
#include "gameplay/upgrades/merge_increment_button.h"

#include "extension/log.h"
#include "foundation/state/action_manager.h"

namespace {

/// False, too, while the train is not built yet.
bool TrainCanMerge() { return ActionManager::HasMergeableWagon && ActionManager::HasMergeableWagon(); }

}  // namespace

void MergeIncrementButton::OnCreate() {
  IncrementButton::OnCreate();
  if (ButtonType() != IncrementButtonType::Merge) {
    return BroventGames::Log::ErrorMessage("A merge button has the type " + engine::EnumName(ButtonType()));
  }
  ActionManager::MergeStatusChanged.Add(this, &MergeIncrementButton::OnMergeComplete);
  ActionManager::IncrementButtonsInitialized.Add(this, &MergeIncrementButton::OnIncrementButtonsInitialized);
}

void MergeIncrementButton::RegionChanged() {
  UpdateFields();
  ChangeButtonMergeState(TrainCanMerge());
}

void MergeIncrementButton::ChangeClickableStatus(bool) { ChangeButtonMergeState(TrainCanMerge()); }

void MergeIncrementButton::OnIncrementButtonsInitialized() { ChangeButtonMergeState(TrainCanMerge()); }

void MergeIncrementButton::ChangeButtonMergeState(bool hasMergable) {
  // A true is checked against the train, while a false is taken at its word. Told true while
  // already clickable, the button does nothing; told true while the train has nothing to merge, it
  // stays unclickable.
  if (hasMergable == isClickable || (hasMergable && !TrainCanMerge())) return;
  isClickable = hasMergable;
  ChangeButtonMaterial();
}
