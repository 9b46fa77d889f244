/*
 * Treats the presence of a save record as ownership, so an item shows when its room and sibling
 * index have one. The room's `Init` has to run first, because granting reads the room stored
 * there.
 */
#include "panels/collection/collection_item.h"

#include <fmt/core.h>

#include "engine/scene/scene_object.h"
#include "foundation/analytics/report.h"
#include "foundation/persistence/save_system_controller.h"
#include "foundation/state/action_manager.h"
#include "panels/collection/collection_room.h"
#include "panels/uikit/appear_animations.h"

void CollectionItem::Init(CollectionRoom& room) {
  connectedRoom = room;
  saveData = SaveSystemController::GetCollectionData(room.RoomID(), Transform().SiblingIndex());
  // Comes before the visibility is set, so that a free item already has its record and shows at
  // once.
  if (!IsActive() && isFreeItem) AddRecord();
  Object().SetActive(IsActive());
  ActionManager::AddCollectionItem.Add(this, &CollectionItem::ActivateCollection);
}

void CollectionItem::ActivateCollection() {
  if (IsActive()) return;
  AddRecord();
  Object().SetActive(true);
  // Inactive children are included, or their entrances would be passed over.
  for (const auto& entrance : Object().GetComponentsInChildren<AnimatableBase>(engine::Inactive::Include)) {
    entrance->Init();
  }
  ReportEvent(fmt::format("room_{}_item_{}_activated", connectedRoom->RoomID(), Transform().SiblingIndex()));
}

void CollectionItem::AddRecord() {
  saveData = SaveSystemController::AddCollectionData(connectedRoom->RoomID(), Transform().SiblingIndex(), 1);
}
