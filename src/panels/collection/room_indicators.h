#pragma once

#include "engine/scene/component.h"

enum class RoomDirectionButtonType { Prev, Next };

/// Shows its object while there is a room in that direction.
class CollectionRoomDirectionButton final : public engine::Component {
 public:
  RoomDirectionButtonType directionButtonType = RoomDirectionButtonType::Prev;

 private:
  void OnCreate() override;
};

/// Shows its object while the room on view is locked.
class CollectionRoomLock final : public engine::Component {
 private:
  void OnCreate() override;
};
