#pragma once

#include <vector>

#include "foundation/state/lockable_room.h"
#include "panels/collection/collection_item.h"

/// One room of the strip. Its items are bought in hierarchy order, once the room before it is complete.
class CollectionRoom final : public engine::Component, public ILockableRoom {
 public:
  void Init();

  /// Its place in the strip, from 0.
  int RoomID() const { return Transform().SiblingIndex(); }

  bool IsCompletedRoom() const;
  bool HasActiveItem() const;
  bool IsLockedRoom() const override;

  /// What the next payment buys. Empty while the room is locked, and once it is complete.
  engine::Ref<CollectionItem> GetActivatableItem() const;

  /// Grants that item, and raises `RoomCompleted` when it was the last.
  void ActivateCurrentCollection();

  /// Grants every item.
  void DebugActivation();

 private:
  std::vector<engine::Ref<CollectionItem>> collectionItems;
};
