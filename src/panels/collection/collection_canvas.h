#pragma once

#include <memory>
#include <vector>

#include "engine/core/delegate.h"
#include "panels/collection/collection_module_settings.h"
#include "panels/collection/collection_room.h"

namespace engine {
class Camera;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

/// The menu's strip of rooms. It needs a `CanvasGroup` beside it, and hides its object when the run starts.
class CollectionCanvas final : public engine::Component {
 public:
  std::shared_ptr<CollectionModuleSettings> settings;
  engine::Ref<engine::RectTransform> roomsParentTR;  ///< Holds nothing but the rooms.
  engine::Ref<engine::Text> roomTitleTMP;            ///< Its object shows only on a tall phone.
  engine::Ref<engine::Image> roomBG;
  engine::Ref<engine::Camera> uiCamera;
  engine::Ref<engine::SceneObject> confettiParticleGO;

  /// How far the strip moves for one room. Inside it the rooms always stand `roomDistancePhone` apart.
  float roomDistanceIPad = 1150;
  float roomDistancePhone = 1750;

  engine::Action<> onCollectionCanvasInitialized;  ///< Raised once the starting rooms exist.

  engine::Ref<engine::Camera> UiCamera() const { return uiCamera; }
  engine::Action<>& OnCollectionCanvasInitialized() { return onCollectionCanvasInitialized; }

  /// Nothing happens at either end of the strip.
  void NextRoom(bool animate);
  void PreviousRoom();

  void ChangeCanvasGroupStatus(bool active);
  void DebugAddBrickButton(int amount);

 private:
  void OnStart() override;

  /// Deactivates the rooms that are off the screen, so that they are not drawn.
  void OnLateFrame() override;

  engine::Routine CreateStartingRooms();
  void CreateRoom(const RoomSettings& room);
  void MoveToRoom(int roomIndex, bool animate);

  void OnActiveCollectionRoomChanged(int roomIndex);
  void OnRoomCompleted(int completedRoomID);
  void OnGameStart();

  engine::Ref<engine::CanvasGroup> collectionCanvasGroup;
  std::vector<engine::Ref<CollectionRoom>> existRooms;
  int currentRoomIndex = 0;
  float roomDistance = 0;
  bool isHighPhone = false;
};
