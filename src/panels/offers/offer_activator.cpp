/*
 * Counts play time in a one-second routine and asks for an offer pop-up when the target is
 * reached. `OnGameStart` starts the routine; the pop-up's answer, or finding no offer to show,
 * starts the next count. Progress is written to `PrefManager` and comes back into
 * `currentCooldown` through `OnOfferTimerChanged`, so that handler must be in place before
 * counting begins. The list of running offers follows the activated and completed events and
 * steers which funnel entry is picked.
 */
#include "panels/offers/offer_activator.h"

#include <algorithm>

#include "foundation/remote/offer_panel_utils.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/constant_utils.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/pref_manager.h"

namespace {

// Removes at most one entry, so an offer that was activated twice stays listed until it has
// completed twice.
template <class T, class Projection = std::identity>
void EraseFirst(std::vector<T>& list, OfferType offer, Projection projection = {}) {
  const auto found = std::ranges::find(list, offer, projection);
  if (found != list.end()) list.erase(found);
}

std::size_t TakeFunnelIndex() {
  // The addition is unsigned, so a counter at the largest int wraps to a negative stored value
  // instead of overflowing, and reads back as the next unsigned position.
  const auto index = static_cast<unsigned>(PrefManager::OfferActivatorIndex());
  PrefManager::SetOfferActivatorIndex(static_cast<int>(index + 1));
  return index;
}

}  // namespace

void OfferActivator::OnCreate() {
  activationFunnel = RemoteManager::Instance().OfferActivationFunnel();
  SortActivationFunnel();
  currentCooldown = PrefManager::CurrentOfferTimer();

  ActionManager::ActiveOffers.Set(this, [this] { return activeOffers; });
  // Holds are counted rather than flagged, so overlapping pauses each need their own release.
  ActionManager::ControlOfferActivatorStatus.Add(
      this, [this](bool pause) { waitForOtherProcess += pause ? 1 : -1; });
  ActionManager::OnOfferTimerChanged.Add(this, [this](int seconds) { currentCooldown = seconds; });
  ActionManager::GameEnd.Add(this, [this](bool) { ++waitForOtherProcess; });
  ActionManager::OnShopItemActivated.Add(this, &OfferActivator::OnShopItemActivated);
}

void OfferActivator::OnStart() {
  GameManager::Instance().GameStart.Add(this, &OfferActivator::OnGameStart);
  ActionManager::OnRWOfferActivated.Add(this, [this](OfferType offer) { activeOffers.push_back(offer); });
  ActionManager::OnRWOfferCompleted.Add(this, [this](OfferType offer) { EraseFirst(activeOffers, offer); });
}

void OfferActivator::OnShopItemActivated(ShopItemType item) {
  if (item != ShopItemType::AutoTap) return;
  EraseFirst(activationFunnel, OfferType::AutoTap, &OfferActivationFunnel::offerType);
}

void OfferActivator::SortActivationFunnel() {
  // The partition is stable, so both halves keep the remote order: entries 1, 2, 3 with a key set
  // for 1 become 2, 3, 1.
  std::ranges::stable_partition(activationFunnel, [](const OfferActivationFunnel& entry) {
    return !OfferPanelUtils::HasActivationKey(entry.offerType);
  });
}

void OfferActivator::SetOfferActivatorCooldown() {
  targetCooldown = RemoteManager::Instance().RWOfferActivationTime();
}

void OfferActivator::StartOfferActivationTimer(bool isGameStartCall) {
  offerActivationCoroutine.Stop();
  SetOfferActivatorCooldown();
  if (isGameStartCall) {
    // With a target of 60 and a start wait of 10, a stored 55 is lowered to 50, so ten seconds
    // remain; a stored 30 is left alone.
    const int latest = targetCooldown - std::max(0, RemoteManager::Instance().OfferGameStartWaitTime());
    if (currentCooldown > latest) PrefManager::SetCurrentOfferTimer(latest);
  }
  offerActivationCoroutine = StartRoutine(OfferActivatorIE());
}

engine::Routine OfferActivator::OfferActivatorIE() {
  while (currentCooldown < targetCooldown) {
    co_await engine::Seconds(PER_SECOND);
    // Holds are checked after the second is stored, so even when that second reaches the target,
    // the pop-up waits for their release.
    PrefManager::SetCurrentOfferTimer(currentCooldown + PER_SECOND);
    while (waitForOtherProcess > 0) co_await engine::NextFrame();
  }
  PrefManager::SetCurrentOfferTimer(0);

  currentOfferData = GetAvailableOfferData();
  if (currentOfferData) {
    ActionManager::ActivateRWOfferPanel(currentOfferData->offerType,
                                        {this, &OfferActivator::OfferActivationCallback});
  } else {
    StartOfferActivationTimer(false);
  }
}

std::optional<OfferActivationFunnel> OfferActivator::GetAvailableOfferData() const {
  const auto isRunning = [this](const OfferActivationFunnel& entry) {
    return std::ranges::count(activeOffers, entry.offerType) > 0;
  };
  // Positions wrap by remainder: with three entries, position 4 is entry 1, and if that offer is
  // running, position 5 gives entry 2. The loop ends because at least one entry is idle by then.
  // One position is used up even when none is.
  std::size_t index = TakeFunnelIndex();
  // This holds for an empty funnel too.
  if (std::ranges::all_of(activationFunnel, isRunning)) return std::nullopt;
  while (isRunning(activationFunnel[index % activationFunnel.size()])) index = TakeFunnelIndex();
  return activationFunnel[index % activationFunnel.size()];
}

// Taking and refusing the offer are treated alike: both set the key and start the next count.
void OfferActivator::OfferActivationCallback(OfferActivationStatus) {
  PrefManager::SetActivationKey(ConstantUtils::FIRST_RW_OFFER_ACTIVATED);
  StartOfferActivationTimer(false);
}
