/*
 * Reads the room list by index, keeping each index within its bounds.
 */
#include "panels/collection/collection_module_settings.h"

#include <algorithm>

#include "foundation/state/pref_manager.h"

std::vector<RoomSettings> CollectionModuleSettings::GetRoomSettings() const {
  // With five rooms, a stored 9 gives 4 and a stored -2 gives 0; an empty list gives -1, and so no
  // rooms.
  const int last = std::min(std::max(PrefManager::CollectionRoomIndex(), 0), RoomCount() - 1);
  return {roomSettings.begin(), roomSettings.begin() + (last + 1)};
}

const RoomSettings* CollectionModuleSettings::GetRoomSettings(int roomIndex) const {
  return roomIndex >= 0 && roomIndex < RoomCount() ? &roomSettings[roomIndex] : nullptr;
}
