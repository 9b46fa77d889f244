#pragma once

#include <memory>

#include "engine/scene/transform.h"

class CollectionRoom;
struct CollectionSaveData;

/// A piece of a room's furniture, hidden until it is owned. The save knows it by its sibling index.
class CollectionItem final : public engine::Component {
 public:
  bool isFreeItem = false;                    ///< Owned from the moment its room is first created.
  engine::Ref<engine::Transform> pivotPoint;  ///< Optional. Where the star stands.

  engine::Transform& PivotPoint() const { return pivotPoint ? *pivotPoint : Transform(); }
  bool IsActive() const { return saveData != nullptr; }

  void Init(CollectionRoom& room);

  /// Grants the item and plays its entrance, unless it is owned already.
  void ActivateCollection();

 private:
  void AddRecord();

  std::shared_ptr<CollectionSaveData> saveData;
  engine::Ref<CollectionRoom> connectedRoom;
};
