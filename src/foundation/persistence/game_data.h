#pragma once

#include <memory>
#include <vector>

#include "foundation/framework/pool_type.h"
#include "foundation/state/enums.h"
#include "platform/data/record.h"

// The save's records. Wagons, cards and collection items hold the live ones, hence the shared pointers.
// Every operation here that changes a record also writes the save.

struct WagonSaveData {
  PLATFORM_FIELDS((int, wagonIndex),  // Its place in the train.
                  (int, wagonLevel));

  WagonSaveData() = default;
  WagonSaveData(int wagonIndex, int wagonLevel) : wagonIndex(wagonIndex), wagonLevel(wagonLevel) {}

  void UpdateWagonIndex(int index) { UpdateWagonData(index, wagonLevel); }
  void UpdateWagonLevel(int level) { UpdateWagonData(wagonIndex, level); }
  void UpdateWagonData(int index, int level);
};

/// A new train has one wagon, of level 0.
struct TrainSaveData {
  PLATFORM_FIELDS((PoolType, locomotive, PoolType::Locomotive),
                  (int, locomotiveID),  // Among the locomotives of the same type.
                  (std::vector<std::shared_ptr<WagonSaveData>>, wagonSaveData,
                   std::make_shared<WagonSaveData>()));

  TrainSaveData() = default;
  TrainSaveData(PoolType locomotive, int locomotiveID) : locomotive(locomotive), locomotiveID(locomotiveID) {}

  void PurchaseNewWagon(std::shared_ptr<WagonSaveData> wagon);

  /// Removes that very record, not an equal one.
  void RemoveWagon(std::shared_ptr<WagonSaveData> wagon);
};

struct InventorySaveData {
  PLATFORM_FIELDS((InventoryElementType, elementType), (int, level));

  InventorySaveData() = default;
  InventorySaveData(InventoryElementType elementType, int level) : elementType(elementType), level(level) {}

  void ChangeLevel(int newLevel);
};

/// One owned item of a collection room.
struct CollectionSaveData {
  PLATFORM_FIELDS((int, collectionSiblingIndex),  // Its position among the items of its room.
                  (int, itemCount));

  CollectionSaveData() = default;
  CollectionSaveData(int collectionSiblingIndex, int itemCount)
      : collectionSiblingIndex(collectionSiblingIndex), itemCount(itemCount) {}

  void IncrementItemCount();
};

struct CollectionRoomData {
  PLATFORM_FIELDS((int, roomID), (std::vector<std::shared_ptr<CollectionSaveData>>, collectionSaveData));

  CollectionRoomData() = default;
  explicit CollectionRoomData(int roomID) : roomID(roomID) {}
};

/// The whole save. A new one has one train.
struct GameData {
  PLATFORM_FIELDS((std::vector<std::shared_ptr<TrainSaveData>>, trainSaveData,
                   std::make_shared<TrainSaveData>()),
                  (std::vector<std::shared_ptr<InventorySaveData>>, inventorySaveData),
                  (std::vector<std::shared_ptr<CollectionRoomData>>, collectionRoomData));

  /// Null when there is no such train.
  std::shared_ptr<TrainSaveData> GetTrainSaveData(PoolType locomotiveType, int locomotiveID) const;
};
