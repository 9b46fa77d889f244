/*
 * Connects a card's authored levels with the level in the save, and announces the gifts that a
 * change of level takes away and brings.
 */
#include "panels/inventory/inventory_element_scriptable.h"

#include <algorithm>

#include "foundation/persistence/save_system_controller.h"
#include "foundation/state/action_manager.h"

int InventoryElementScriptable::GetLevel() const {
  const auto record = SaveSystemController::GetInventorySaveData(elementType);
  return record ? record->level : -1;
}

bool InventoryElementScriptable::IsReachedToMax() const {
  // The signed size matters: compared with an unsigned one, the -1 of a missing record would count
  // as the highest.
  return GetLevel() >= std::ssize(inventoryElementLevels);
}

void InventoryElementScriptable::SetElementLevel(int incrementAmount) {
  if (const auto record = SaveSystemController::GetInventorySaveData(elementType)) {
    // The old gifts must go before the record changes, while its level still tells which they are.
    if (record->level > 0) ActionManager::OnInventoryGiftRemoved(GiftInfo(record->level));
    record->ChangeLevel(std::max(record->level, 0) + incrementAmount);
  } else {
    SaveSystemController::AddInventorySaveData(elementType, incrementAmount);
  }
  ActionManager::OnInventoryGiftEarned(GiftInfo(GetLevel()));
}

const InventoryElementLevelData& InventoryElementScriptable::LevelData(int level) const {
  const int highest = static_cast<int>(inventoryElementLevels.size());
  // With five levels, 0 reads index 0 and 9 reads index 4. An empty list gives index -1, for which
  // `at` throws.
  return inventoryElementLevels.at(std::min(std::max(level, 1), highest) - 1);
}
