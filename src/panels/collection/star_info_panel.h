#pragma once

#include "engine/core/delegate.h"
#include "engine/math/curve.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_events.h"
#include "foundation/state/pause_hold.h"

class CollectionCanvas;
class CollectionItem;
class CollectionRoom;
class RemoteManager;

namespace engine {
class Slider;
class Text;
}  // namespace engine

/// Stands on the next item of the room on view, and pays for it with bricks for as long as it is held.
///
/// Bricks leave the stock only when their flight arrives. Until then they count as promised, so that no
/// press can spend them again or pay more than the price.
class StarInfoPanel final : public engine::Component, public engine::PointerListener {
 public:
  engine::Ref<engine::Transform> starTR;       ///< Where the flights end.
  engine::Ref<engine::Transform> brickInfoTR;  ///< Where they start.
  engine::Ref<engine::Text> starPriceTMP;
  engine::Ref<CollectionCanvas> collectionCanvas;
  engine::Ref<engine::Slider> fillSlider;
  engine::Curve curve;  ///< From the items owned to the price, both as shares of their remote ranges.

  engine::Action<> onBricksArrived;
  engine::Action<> onItemBought;

  /// The whole price of the next item, as of the last `UpdatePrice`.
  int Price() const { return price; }

  /// What it is now, for the number of items owned.
  int GetPrice() const;
  void UpdatePrice();
  void UpdateFillAmount();

  /// Without a pointer-up it pays as far as the stock goes.
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

  /// Flies as many of these bricks as are in stock and still due, and buys the item if they complete its
  /// price.
  void Pay(const engine::Transform& from, int amount);

  /// A flight that asks no questions and buys nothing. `callback` follows its arrival.
  void FetchStar(const engine::Transform& from, int amount, engine::Action<> callback);
  void StartStarFly(int addCount, engine::Vec3 start, float scaleFactor, int dir, engine::Action<> callback);

 private:
  void OnCreate() override;
  void OnDisable() override { holding.Set(false); }

  void OnActiveCollectionRoomChanged(int roomIndex);
  void StandOnNextItem();

  // Placed once, the star would be left behind where its item was while the strip of rooms slides or the
  // layout changes, so it keeps to its item every frame.
  void OnLateFrame() override;
  void FollowItem();

  int RemainingPrice() const;

  /// How many more bricks may be sent.
  int Payable() const;
  engine::Routine SendBricks();
  void CompletePaymentIfDue(CollectionRoom& room);

  engine::Ref<RemoteManager> remoteManager;
  engine::Ref<CollectionRoom> currentRoom;
  engine::Ref<CollectionItem> currentCollectionItem;
  engine::RoutineHandle brickSendCoroutine;
  PauseHold holding{{.play = false, .interstitial = true}};  ///< No interstitial cuts into a finger's hold.
  int price = 0;
  int bricksInFlight = 0;
};
