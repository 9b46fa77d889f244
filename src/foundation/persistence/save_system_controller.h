#pragma once

#include <memory>
#include <vector>

#include "foundation/persistence/game_data.h"

/// Owns the live save and keeps GameData.json equal to it. The records given out are the live ones: whoever
/// changes a field directly must call `WriteData`. A look-up that finds nothing gives null, and adding
/// always appends, also when an equal record exists.
namespace SaveSystemController {

void Init();

/// Replaces the live save by the stored one, or by a new one. Writes nothing. A save that is still waiting
/// to be written counts as stored.
void ReadData();

/// At the end of the frame, together with the preferences (see `platform::Saving`).
void WriteData();

std::shared_ptr<CollectionSaveData> GetCollectionData(int roomID, int collectionSiblingIndex);
std::shared_ptr<CollectionSaveData> AddCollectionData(int roomID, int collectionSiblingIndex, int itemCount);
std::shared_ptr<CollectionSaveData> AddCollectionData(int roomID,
                                                      std::shared_ptr<CollectionSaveData> newData);
void RemoveCollectionData(int roomID, std::shared_ptr<CollectionSaveData> data);

/// The number of item records in all rooms, whatever their counts.
int GetTotalCollectionCount();

void AddInventorySaveData(InventoryElementType elementType, int level);
void AddInventorySaveData(std::shared_ptr<InventorySaveData> newData);
std::shared_ptr<InventorySaveData> GetInventorySaveData(InventoryElementType elementType);

std::shared_ptr<TrainSaveData> GetLocomotiveSaveData(PoolType locomotiveType, int locomotiveID);
std::vector<std::shared_ptr<TrainSaveData>>& GetAllPurchasedTrains();
void PurchaseNewLocomotive(std::shared_ptr<TrainSaveData> data);
int GetPurchasedWagonCount();

/// Leaves the one train of a new player.
void ClearWagonData();

}  // namespace SaveSystemController
