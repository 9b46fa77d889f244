#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/remote/funnel_records.h"

/// Counts the seconds of play, across levels and launches, and has the pop-up present the funnel's next offer
/// whenever enough have passed. It also answers which offers are running.
class OfferActivator final : public engine::Component {
 private:
  static constexpr int PER_SECOND = 1;

  void OnCreate() override;
  void OnStart() override;
  void OnGameStart() { StartOfferActivationTimer(true); }
  void OnShopItemActivated(ShopItemType item);

  /// Offers that were never taken come first.
  void SortActivationFunnel();
  void SetOfferActivatorCooldown();
  void StartOfferActivationTimer(bool isGameStartCall);
  engine::Routine OfferActivatorIE();

  /// The next entry whose offer is not running, if there is one. Moves the stored position on.
  std::optional<OfferActivationFunnel> GetAvailableOfferData() const;
  void OfferActivationCallback(OfferActivationStatus status);

  std::vector<OfferType> activeOffers;
  std::vector<OfferActivationFunnel> activationFunnel;
  std::optional<OfferActivationFunnel> currentOfferData;
  engine::RoutineHandle offerActivationCoroutine;
  int targetCooldown = 0;
  int currentCooldown = 0;      ///< Follows the stored timer.
  int waitForOtherProcess = 0;  ///< Open holds; counting waits while there are any.
};
