/*
 * Refreshes the direction buttons and the lock each time the active room changes. The handlers
 * both hide and show their own object, so they must also be reached while it is hidden. At room 0,
 * for instance, the `Prev` button goes away until another room is active.
 */
#include "panels/collection/room_indicators.h"

#include "engine/scene/scene_object.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/lockable_room.h"

void CollectionRoomDirectionButton::OnCreate() {
  ActionManager::OnActiveCollectionRoomChanged.Add(this, [this](int roomIndex) {
    const bool back = directionButtonType == RoomDirectionButtonType::Prev;
    Object().SetActive(back ? roomIndex != 0 : ActionManager::HasNextCollectionRoom());
  });
}

void CollectionRoomLock::OnCreate() {
  ActionManager::OnActiveCollectionRoomChanged.Add(this, [this](int roomIndex) {
    Object().SetActive(ActionManager::GetCollectionRoom(roomIndex)->IsLockedRoom());
  });
}
