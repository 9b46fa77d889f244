/*
 * Keeps the player's progress in one global `GameData` and hands out shared pointers into it.
 * Look-ups scan its lists, while the functions that add or remove change the lists in memory and
 * then pass the whole save to `WriteData`. `Init` has to run first: a write before it would put a
 * fresh save in place of the stored one.
 */
#include "foundation/persistence/save_system_controller.h"

#include "engine/core/global.h"
#include "foundation/persistence/data_manager.h"

namespace SaveSystemController {
namespace {

GameData& Save() { return engine::Global<GameData>(); }

/// With the preferences, so that a wagon and what it cost are kept together or not at all.
const BroventGames::RecordOptions kWithPreferences{.withPreferences = true};

// Gives the first match in list order, so a later record with the same key stays hidden. The
// pointers in the list must not be null, because the comparison reads the field through each of
// them.
template <class T, class Key>
std::shared_ptr<T> First(const std::vector<std::shared_ptr<T>>& records, Key T::*field, Key wanted) {
  const auto found = std::ranges::find(records, wanted, field);
  return found == records.end() ? nullptr : *found;
}

std::shared_ptr<CollectionRoomData> FindRoom(int roomID) {
  return First(Save().collectionRoomData, &CollectionRoomData::roomID, roomID);
}

}  // namespace

void Init() { ReadData(); }

void ReadData() {
  const auto stored = DataManager::ReadJson<GameData>(kWithPreferences);
  // The file holds a list, of which the first record is the save. Records handed out before this
  // call no longer belong to the live save, and changes to them are not written.
  Save() = stored && !stored->empty() ? stored->front() : GameData();
}

void WriteData() { DataManager::WriteJson(Save(), /*append=*/false, kWithPreferences); }

std::shared_ptr<CollectionSaveData> GetCollectionData(int roomID, int collectionSiblingIndex) {
  const auto room = FindRoom(roomID);
  if (!room) return nullptr;
  return First(room->collectionSaveData, &CollectionSaveData::collectionSiblingIndex, collectionSiblingIndex);
}

std::shared_ptr<CollectionSaveData> AddCollectionData(int roomID, int collectionSiblingIndex, int itemCount) {
  return AddCollectionData(roomID, std::make_shared<CollectionSaveData>(collectionSiblingIndex, itemCount));
}

std::shared_ptr<CollectionSaveData> AddCollectionData(int roomID,
                                                      std::shared_ptr<CollectionSaveData> newData) {
  auto room = FindRoom(roomID);
  // The new room is shared with the save's list, so the record added below lands in the save.
  if (!room) room = Save().collectionRoomData.emplace_back(std::make_shared<CollectionRoomData>(roomID));
  room->collectionSaveData.push_back(newData);
  WriteData();
  return newData;
}

void RemoveCollectionData(int roomID, std::shared_ptr<CollectionSaveData> data) {
  const auto room = FindRoom(roomID);
  // Compares pointers, not fields: `data` must be the record that was handed out, and an equal
  // copy removes nothing and causes no write. A room that becomes empty stays.
  if (room && std::erase(room->collectionSaveData, data) > 0) WriteData();
}

int GetTotalCollectionCount() {
  std::size_t count = 0;
  for (const auto& room : Save().collectionRoomData) count += room->collectionSaveData.size();
  return static_cast<int>(count);
}

void AddInventorySaveData(InventoryElementType elementType, int level) {
  AddInventorySaveData(std::make_shared<InventorySaveData>(elementType, level));
}

void AddInventorySaveData(std::shared_ptr<InventorySaveData> newData) {
  Save().inventorySaveData.push_back(std::move(newData));
  WriteData();
}

std::shared_ptr<InventorySaveData> GetInventorySaveData(InventoryElementType elementType) {
  return First(Save().inventorySaveData, &InventorySaveData::elementType, elementType);
}

std::shared_ptr<TrainSaveData> GetLocomotiveSaveData(PoolType locomotiveType, int locomotiveID) {
  return Save().GetTrainSaveData(locomotiveType, locomotiveID);
}

// Purchases and `ClearWagonData` change this same vector, so iterators into it may not survive
// them.
std::vector<std::shared_ptr<TrainSaveData>>& GetAllPurchasedTrains() { return Save().trainSaveData; }

void PurchaseNewLocomotive(std::shared_ptr<TrainSaveData> data) {
  Save().trainSaveData.push_back(std::move(data));
  WriteData();
}

int GetPurchasedWagonCount() {
  std::size_t count = 0;
  for (const auto& train : Save().trainSaveData) count += train->wagonSaveData.size();
  return static_cast<int>(count);
}

void ClearWagonData() {
  // Only the trains come from a newly built save; rooms and inventory stay as they are.
  Save().trainSaveData = GameData().trainSaveData;
  WriteData();
}

}  // namespace SaveSystemController
