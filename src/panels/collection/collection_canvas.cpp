/*
 * Lines up the collection rooms under one parent and slides that parent to bring a room into view.
 * The starting rooms are built one per frame, then the canvas steps without animation to the
 * stored room; later rooms are created when first entered. Moves go through MoveToRoom, which sets
 * currentRoomIndex before it announces the change, because the handler here reads that index and
 * not its argument. A completed room stores its successor first and moves on after the confetti.
 */
#include "panels/collection/collection_canvas.h"

#include <algorithm>

#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/placement.h"
#include "engine/ui/text.h"
#include "foundation/framework/run.h"
#include "foundation/framework/system_control_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/pref_manager.h"

namespace {

namespace tween = engine::tween;

constexpr float kMoveSeconds = 0.5f;
constexpr float kConfettiSeconds = 2;

}  // namespace

void CollectionCanvas::OnStart() {
  collectionCanvasGroup = Object().GetComponent<engine::CanvasGroup>();
  ActionManager::OnActiveCollectionRoomChanged.Add(this, &CollectionCanvas::OnActiveCollectionRoomChanged);
  ActionManager::HasNextCollectionRoom.Set(this,
                                           [this] { return currentRoomIndex + 1 < settings->RoomCount(); });
  // A negative index gives the first room; any other must belong to a room that has already been
  // created.
  ActionManager::GetCollectionRoom.Set(
      this, [this](int index) { return engine::Ref<ILockableRoom>(existRooms.at(std::max(0, index))); });
  ActionManager::RoomCompleted.Add(this, &CollectionCanvas::OnRoomCompleted);

  roomDistance = SystemControlManager::IsIpad() ? roomDistanceIPad : roomDistancePhone;
  isHighPhone = !SystemControlManager::IsIpad() && SystemControlManager::AboveIphone8();

  // Started after roomDistance and isHighPhone are set, since the routine ends in moves that read
  // both.
  StartRoutine(CreateStartingRooms());
  GameManager::Instance().GameStart.Add(this, &CollectionCanvas::OnGameStart);
}

void CollectionCanvas::OnLateFrame() {
  // Inactive rooms are measured too, or a room that had left the screen would never come back.
  for (const auto& room : existRooms) {
    const engine::Rect pixels = engine::ui::ScreenRect(room->RectTransform());
    room->Object().SetActive(engine::ui::Intersection(pixels, engine::Canvas::PixelRect()).width > 0);
  }
}

engine::Routine CollectionCanvas::CreateStartingRooms() {
  const std::vector<RoomSettings> startingRooms = settings->GetRoomSettings();
  for (const RoomSettings& room : startingRooms) {
    CreateRoom(room);
    co_await engine::NextFrame();
  }

  onCollectionCanvasInitialized();
  MoveToRoom(0, false);
  ChangeCanvasGroupStatus(true);
  // The stored value is a room number counted from 1: with 3 stored, the loop calls NextRoom twice
  // and stops at index 2. The cap covers a stored number above the present room count.
  const int storedRoom = std::min(PrefManager::CollectionRoomIndex(), settings->RoomCount());
  for (int room = 1; room < storedRoom; ++room) NextRoom(false);
}

// The new room's index is the size of existRooms, so rooms must be created in order with none
// skipped.
void CollectionCanvas::CreateRoom(const RoomSettings& room) {
  engine::SceneObject& object = room.roomPrefab.Instantiate(roomsParentTR);
  engine::Vec3 position = object.Transform().LocalPosition();
  position.x = roomDistancePhone * static_cast<float>(existRooms.size());
  object.Transform().SetLocalPosition(position);
  existRooms.emplace_back(object.GetComponent<CollectionRoom>())->Init();
}

void CollectionCanvas::NextRoom(bool animate) {
  const int next = currentRoomIndex + 1;
  const RoomSettings* room = settings->GetRoomSettings(next);
  if (!room) return;
  // Rooms are kept once created, so going forward again reuses them.
  if (next >= std::ssize(existRooms)) CreateRoom(*room);
  MoveToRoom(next, animate);
}

void CollectionCanvas::PreviousRoom() {
  if (currentRoomIndex > 0) MoveToRoom(currentRoomIndex - 1, true);
}

void CollectionCanvas::MoveToRoom(int roomIndex, bool animate) {
  currentRoomIndex = roomIndex;
  // The parent moves left, so index 2 puts it at minus two distances.
  const float x = -roomDistance * static_cast<float>(roomIndex);
  tween::Kill(roomsParentTR->HashCode());
  if (animate) {
    tween::AnchoredMoveX(roomsParentTR, x, kMoveSeconds)
        .Ease(engine::Ease::OutBack)
        .RealTime()
        .Id(roomsParentTR->HashCode())
        .OnComplete(this, [roomIndex] { ActionManager::CollectionRoomFocused(roomIndex); });
  } else {
    roomsParentTR->SetAnchoredPosition({x, roomsParentTR->AnchoredPosition().y});
  }
  // The change is announced at the start of a slide and the focus at its end; without a slide both
  // come at once, in the same order.
  ActionManager::OnActiveCollectionRoomChanged(roomIndex);
  if (!animate) ActionManager::CollectionRoomFocused(roomIndex);
}

void CollectionCanvas::OnActiveCollectionRoomChanged(int) {
  const RoomSettings* room = settings->GetRoomSettings(currentRoomIndex);
  if (!room) return;
  tween::Kill(roomBG->HashCode());
  tween::Tint(roomBG, room->bgColor, kMoveSeconds)
      .Ease(engine::Ease::Linear)
      .RealTime()
      .Id(roomBG->HashCode());
  roomTitleTMP->text = room->roomName;
  roomTitleTMP->Object().SetActive(isHighPhone && !existRooms[currentRoomIndex]->IsLockedRoom());
}

void CollectionCanvas::OnRoomCompleted(int completedRoomID) {
  // Stored at once: during the confetti the player may browse, start the run or quit.
  const int successorNumber = completedRoomID + 2;
  // Completing index 0 stores number 2. With 3 rooms, completing index 2 would give 4 and is held
  // at 3.
  PrefManager::SetCollectionRoomIndex(std::min(successorNumber, settings->RoomCount()));

  // The last bricks can land after the player has moved on to the room that they unlock.
  if (currentRoomIndex != completedRoomID) MoveToRoom(currentRoomIndex, true);

  confettiParticleGO->SetActive(true);
  Run::After(kConfettiSeconds, {this, [this, completedRoomID] {
                                  confettiParticleGO->SetActive(false);
                                  // A player who has browsed to another room during the confetti
                                  // is left there.
                                  if (currentRoomIndex == completedRoomID) NextRoom(true);
                                }});
}

void CollectionCanvas::OnGameStart() { Object().SetActive(false); }

void CollectionCanvas::ChangeCanvasGroupStatus(bool active) {
  collectionCanvasGroup->alpha = active ? 1 : 0;
  collectionCanvasGroup->interactable = active;
}

void CollectionCanvas::DebugAddBrickButton(int amount) { PrefManager::ChangeBrickCount(amount); }
