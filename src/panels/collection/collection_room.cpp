/*
 * Works out a room's state from its items on each call instead of storing it. A payment goes to
 * the first item not yet owned, and the next room unlocks when none is left. `Init` must fill the
 * item list before any of the answers mean anything.
 */
#include "panels/collection/collection_room.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/scene_object.h"
#include "foundation/analytics/report.h"
#include "foundation/state/action_manager.h"

namespace {

bool IsOwned(engine::Ref<CollectionItem> item) { return item->IsActive(); }

}  // namespace

void CollectionRoom::Init() {
  collectionItems = Object().GetComponentsInChildren<CollectionItem>(engine::Inactive::Include);
  for (const auto& item : collectionItems) item->Init(*this);
}

// A room with no items counts as complete.
bool CollectionRoom::IsCompletedRoom() const { return std::ranges::all_of(collectionItems, IsOwned); }

bool CollectionRoom::HasActiveItem() const { return std::ranges::any_of(collectionItems, IsOwned); }

bool CollectionRoom::IsLockedRoom() const {
  if (RoomID() == 0) return false;
  return !ActionManager::GetCollectionRoom(RoomID() - 1).As<CollectionRoom>()->IsCompletedRoom();
}

engine::Ref<CollectionItem> CollectionRoom::GetActivatableItem() const {
  if (IsLockedRoom() || IsCompletedRoom()) return {};
  // The search cannot come back empty-handed, since an incomplete room has at least one item that
  // is not owned.
  return *std::ranges::find_if_not(collectionItems, IsOwned);
}

void CollectionRoom::ActivateCurrentCollection() {
  const auto item = GetActivatableItem();
  if (!item) return;
  item->ActivateCollection();
  // Reached only after a grant, so paying into a finished room does not announce it again.
  if (!IsCompletedRoom()) return;
  ActionManager::RoomCompleted(RoomID());
  ReportEvent(fmt::format("room_{}_completed", RoomID()));
}

void CollectionRoom::DebugActivation() {
  for (const auto& item : collectionItems) item->ActivateCollection();
}
