/*
 * Hands out a level's cards and derives its design summary from the template's buildings.
 */
#include "foundation/state/level_scriptable.h"

#include "extension/ilist_ext.h"
#include "extension/string_ext.h"

int LevelScriptable::NumericPart() const { return BroventGames::StringExt::GetNumericPart(name); }

InventoryElementType LevelScriptable::GetRandomCardType() {
  if (dropCardTypes.empty()) return InventoryElementType::None;
  return BroventGames::IListExt::ElementAtUnique(dropCardTypes);
}

void LevelScriptable::UpdateData() {
  const auto buildings =
      levelPrefab.Prototype().GetComponentsInChildren<ILevelBuilding>(engine::Inactive::Include);
  buildingCount = static_cast<int>(buildings.size());
  // Starts from zero so that a second call does not add up. Buildings of 3 and 5 pieces at 10
  // money each give 8 pieces and 80 money.
  shatterCount = 0;
  for (const auto& building : buildings) shatterCount += building->ShatterCount();
  totalMoney = shatterCount * shatterMoney;
  totalHealth = shatterHealth * static_cast<float>(shatterCount);
}
