/*
 * Adds a level line to the upgrade button that sells wagons, and turns it grey and unclickable
 * when the train has no room or the funnel no step. The base class refreshes the fields before it
 * announces a purchase, when the new wagon is not yet on the train, so the room is checked again
 * in the two hub handlers.
 */
#include "gameplay/upgrades/add_wagon_increment_button.h"

#include "engine/ui/text.h"
#include "extension/string_ext.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/constant_utils.h"
#include "foundation/state/pref_manager.h"

void AddWagonIncrementButton::OnCreate() {
  IncrementButton::OnCreate();
  ActionManager::IncrementButtonProcessCompleted.Add(
      this, &AddWagonIncrementButton::OnIncrementButtonProcessCompleted);
  ActionManager::MergeStatusChanged.Add(this, &AddWagonIncrementButton::OnMergeStatusChanged);
}

void AddWagonIncrementButton::ChangeClickableStatus(bool clickable) {
  // Room on the train has the last word, so a call that enables the whole row can't open a full
  // button.
  isClickable = clickable && ActionManager::HasWagonCapacity();
}

void AddWagonIncrementButton::UpdateFields() {
  IncrementButton::UpdateFields();
  ShowLevelLine();
}

void AddWagonIncrementButton::OnIncrementButtonProcessCompleted(IncrementButtonType) {
  if (!ActionManager::HasWagonCapacity()) ShowFull();
}

// The wagon manager raises this after every purchase, so it also covers one that filled the train after the
// handler above had run.
void AddWagonIncrementButton::OnMergeStatusChanged(bool) {
  if (!ShowLevelLine()) return;
  // ShowFull may have closed the button earlier, so it is opened again once there is room.
  ChangeClickableStatus(true);
  ChangeButtonMaterial();
}

bool AddWagonIncrementButton::ShowLevelLine() {
  const int level = PrefManager::GetIncrementButtonLevel(IncrementButtonType::AddWagon);
  const auto step = RemoteManager::Instance().GetWagonRemoteData(level);
  if (!step || !ActionManager::HasWagonCapacity()) {
    ShowFull();
    return false;
  }
  levelTextTMP->alignment = engine::TextAnchor::MiddleLeft;
  levelTextTMP->text =
      BroventGames::StringExt::FormatWith(levelTextPrefix, step->level, level, step->wagonCount);
  return true;
}

void AddWagonIncrementButton::ShowFull() {
  levelTextTMP->alignment = engine::TextAnchor::MiddleCenter;
  levelTextTMP->text = ConstantUtils::MAX;
  // The status goes first, because ChangeButtonMaterial chooses the material by it.
  ChangeClickableStatus(false);
  ChangeButtonMaterial();
}
