#include "foundation/persistence/game_data.h"

#include "foundation/persistence/save_system_controller.h"

void WagonSaveData::UpdateWagonData(int index, int level) {
  wagonIndex = index;
  wagonLevel = level;
  SaveSystemController::WriteData();
}

void TrainSaveData::PurchaseNewWagon(std::shared_ptr<WagonSaveData> wagon) {
  wagonSaveData.push_back(std::move(wagon));
  SaveSystemController::WriteData();
}

void TrainSaveData::RemoveWagon(std::shared_ptr<WagonSaveData> wagon) {
  std::erase(wagonSaveData, wagon);
  SaveSystemController::WriteData();
}

void InventorySaveData::ChangeLevel(int newLevel) {
  level = newLevel;
  SaveSystemController::WriteData();
}

void CollectionSaveData::IncrementItemCount() {
  ++itemCount;
  SaveSystemController::WriteData();
}

std::shared_ptr<TrainSaveData> GameData::GetTrainSaveData(PoolType locomotiveType, int locomotiveID) const {
  for (const auto& train : trainSaveData) {
    if (train->locomotive == locomotiveType && train->locomotiveID == locomotiveID) return train;
  }
  return nullptr;
}
