/*
 * Turns a press into brick flights and their arrivals into a bought item. A press starts a routine
 * that splits the amount due into payments, and each passes through `Pay`, which caps it, before
 * it takes off. Only on landing do the bricks move from the stock to the saved paid count, and the
 * landing that covers the price grants the item. `bricksInFlight` links the two ends: it rises at
 * launch, falls on landing, and limits what may still be sent. The price is cached, so it has to
 * be refreshed whenever an item is granted.
 */
#include "panels/collection/star_info_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "extension/calc_utils.h"
#include "foundation/framework/pool_manager.h"
#include "foundation/persistence/save_system_controller.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/helper_ext.h"
#include "foundation/state/pref_manager.h"
#include "foundation/state/saturating.h"
#include "panels/collection/collection_canvas.h"
#include "panels/hud/icon_flight.h"
#include "platform/services.h"

namespace {

using platform::HapticPreset;

constexpr float kDepth = -400;
constexpr float kLaunchGap = 0.05f;
constexpr float kBrickScale = 27;
constexpr float kFlightSpeed = 4;

}  // namespace

void StarInfoPanel::OnCreate() {
  remoteManager = RemoteManager::Instance();
  collectionCanvas->OnCollectionCanvasInitialized().Add(this, &StarInfoPanel::UpdatePrice);
  ActionManager::OnActiveCollectionRoomChanged.Add(this, &StarInfoPanel::OnActiveCollectionRoomChanged);
  ActionManager::CollectionRoomFocused.Add(this, [this](int) { StandOnNextItem(); });
  ActionManager::GetStarInfoPanel.Set(this, [this] { return engine::Ref(this); });
}

int StarInfoPanel::GetPrice() const {
  const StarInfoPanelRemoteData& data = remoteManager->StarInfoPanelRemoteData();
  const float value = HelperExt::GetCalculatedLevelValue(
      curve, SaveSystemController::GetTotalCollectionCount(), data.levelBorder, data.priceBorder,
      static_cast<float>(data.roundValue));
  // Rounds up after the multiplier, so 10.2 costs 11, and a negative result costs nothing.
  return std::max(0, SaturatingInt(std::ceil(value * remoteManager->CollectionStarPriceMultiplier())));
}

void StarInfoPanel::UpdatePrice() {
  price = GetPrice();
  fillSlider->SetMaxValue(static_cast<float>(price));
  UpdateFillAmount();
}

void StarInfoPanel::UpdateFillAmount() {
  fillSlider->SetValue(static_cast<float>(PrefManager::CollectionPaidBrickCount()));
  starPriceTMP->text = BroventGames::CalcUtils::FormatNumber(RemainingPrice(), ".");
}

void StarInfoPanel::OnActiveCollectionRoomChanged(int roomIndex) {
  currentRoom = ActionManager::GetCollectionRoom(roomIndex).As<CollectionRoom>();
  // Only hides here. Showing the panel again is left to `StandOnNextItem`, which runs once the
  // room is focused.
  if (!currentRoom->GetActivatableItem()) Object().SetActive(false);
}

void StarInfoPanel::StandOnNextItem() {
  currentCollectionItem = currentRoom->GetActivatableItem();
  Object().SetActive(static_cast<bool>(currentCollectionItem));
  if (!currentCollectionItem) return;

  RectTransform().SetLocalScale(currentCollectionItem->PivotPoint().LocalScale());
  FollowItem();
}

void StarInfoPanel::OnLateFrame() {
  if (currentCollectionItem) FollowItem();
}

void StarInfoPanel::FollowItem() {
  engine::RectTransform& rect = RectTransform();
  rect.SetPosition(currentCollectionItem->PivotPoint().Position());
  // Copying the item's position may change the depth too, so the fixed depth is put back while x
  // and y stay.
  rect.SetAnchoredPosition3D({rect.AnchoredPosition(), kDepth});
}

int StarInfoPanel::RemainingPrice() const {
  // Paid bricks beyond the price count as the price: 120 paid towards 100 leaves 0, not -20. The
  // clamp needs a price of at least 0, which `GetPrice` ensures.
  return price - std::clamp(PrefManager::CollectionPaidBrickCount(), 0, price);
}

int StarInfoPanel::Payable() const {
  // With a price of 100, 30 paid, 50 in stock and 20 in flight, the limit is min(70, 50) - 20 =
  // 30.
  return std::min(RemainingPrice(), std::max(0, PrefManager::BrickCount())) - bricksInFlight;
}

void StarInfoPanel::OnPointerDown(const engine::PointerEvent& event) {
  // A press made by code, as the tutorial's, is never lifted, and so holds nothing.
  if (event.FromFinger()) holding.Set(true);
  if (brickSendCoroutine.IsRunning()) return;
  // The price may be covered with no flight left to finish the purchase, for example when it is 0,
  // so the press itself completes it.
  if (RemainingPrice() == 0) {
    CompletePaymentIfDue(*currentRoom);
  } else if (PrefManager::BrickCount() <= 0) {
    ActionManager::ShowToastMessage("Not enough brick!");
    platform::Current().haptics->Play(HapticPreset::Failure);
  } else {
    brickSendCoroutine = StartRoutine(SendBricks());
  }
}

void StarInfoPanel::OnPointerUp(const engine::PointerEvent&) {
  // Stops further launches only. Bricks already in flight still land and are counted.
  std::exchange(brickSendCoroutine, {}).Stop();
  holding.Set(false);
}

engine::Routine StarInfoPanel::SendBricks() {
  const int remaining = RemainingPrice() - bricksInFlight;
  // At a price of 100 and a share of 0.25 there are 25 flights. With 60 still due, each carries 2,
  // and the last payment below adds the remaining 10. With 7 due, the division gives 0, the loop
  // is skipped, and that last payment carries all 7.
  const int animationCount =
      std::max(1, SaturatingInt(remoteManager->BrickFlyPercent() * static_cast<float>(price)));
  const int pricePerProcess = remaining / animationCount;
  // `Payable` is asked again before each launch, because flights and stock change during the
  // waits. The loop ends early when nothing more may be sent.
  for (int i = 0; i < animationCount && std::min(pricePerProcess, Payable()) > 0; ++i) {
    Pay(*brickInfoTR, pricePerProcess);
    co_await engine::RealSeconds(kLaunchGap);
  }
  Pay(*brickInfoTR, remaining % animationCount);
}

void StarInfoPanel::Pay(const engine::Transform& from, int amount) {
  amount = std::min(amount, Payable());
  if (amount < 1 || !Object().ActiveInHierarchy()) return;
  // The bricks belong to this room's item, whichever room is on view when they arrive.
  FetchStar(from, amount, {this, [this, room = currentRoom] { CompletePaymentIfDue(*room); }});
}

void StarInfoPanel::FetchStar(const engine::Transform& from, int amount, engine::Action<> callback) {
  StartStarFly(amount, from.Position(), kBrickScale, 1, std::move(callback));
}

void StarInfoPanel::StartStarFly(int addCount, engine::Vec3 start, float scaleFactor, int dir,
                                 engine::Action<> callback) {
  if (addCount == 0) return;
  // Counted before the launch, so that the next call to `Payable` already leaves these bricks out.
  bricksInFlight += addCount;
  // Beside the panel, which may move or hide before the brick arrives.
  const auto icon = PoolManager::GetItemFromPool(PoolType::CurrencyBrick, start, Transform().Parent());
  const IconFlight flight{.scale = scaleFactor, .dir = dir, .speed = kFlightSpeed};
  flight.Prepare(icon->Transform(), start);
  flight.Launch(icon->Transform(), starTR->Position(), this, [this, addCount, icon, callback] {
    // The same amount leaves the flight count and the stock and joins the paid count, so a landing
    // does not free bricks to be sent twice. In the case of 100, 30, 50 and 20, the landing gives
    // min(50, 30) - 0, still 30. The callback comes last because it may complete the purchase,
    // which depends on the new paid count.
    bricksInFlight -= addCount;
    PoolManager::ReturnItemToPool(icon, PoolType::CurrencyBrick);
    PrefManager::ChangeBrickCount(-addCount);
    PrefManager::SetCollectionPaidBrickCount(
        SaturatingAdd(PrefManager::CollectionPaidBrickCount(), addCount));
    UpdateFillAmount();
    onBricksArrived();
    callback();
  });
}

void StarInfoPanel::CompletePaymentIfDue(CollectionRoom& room) {
  if (RemainingPrice() > 0) return;
  brickSendCoroutine.Stop();
  // The reset and the grant both precede `UpdatePrice`: the new price depends on how many items
  // are owned, and the slider has to start from 0 paid. `StandOnNextItem` then moves to the
  // following item, or hides the panel if there is none.
  PrefManager::SetCollectionPaidBrickCount(0);
  room.ActivateCurrentCollection();
  UpdatePrice();
  StandOnNextItem();
  platform::Current().haptics->Play(HapticPreset::Success);
  onItemBought();
}
