#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/object_template.h"

struct RoomSettings {
  engine::Template
      roomPrefab;  ///< Its root has a rectangle around all that it shows, and a `CollectionRoom`.
  std::string roomName;
  engine::Color bgColor;
};

/// The collection rooms, in the order in which they unlock.
class CollectionModuleSettings final : public engine::Asset {
 public:
  std::vector<RoomSettings> roomSettings;

  int RoomCount() const { return static_cast<int>(roomSettings.size()); }

  /// The rooms up to the one after the player's current room.
  std::vector<RoomSettings> GetRoomSettings() const;

  /// Null when there is no such room.
  const RoomSettings* GetRoomSettings(int roomIndex) const;
};
