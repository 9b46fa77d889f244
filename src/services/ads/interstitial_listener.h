#pragma once

#include <optional>

#include "engine/scene/component.h"

/// Decides when an interstitial is asked for: a cooldown in real time, which a rewarded advertisement that
/// was watched to its end starts afresh, as does each interstitial. Until the first of those it is idle.
///
/// It lasts the whole launch. The copy in each later game scene only puts it back on the hub.
class InterstitialListener final : public engine::Component {
 public:
  /// Asks through `OnInterstitialCoffeeBreakRequested` rather than `ShowInterstitialAd`. Only that way is
  /// the first interstitial recorded, after which the cooldown is the regular one.
  bool hasCoffeeBreak = true;

  /// Whether something holds the cadence back now, such as a panel that pauses or a press that is held.
  bool IsHeld() const { return waitProcessCount > 0; }

  // For a game that wants the cooldown to follow the play state.
  void OnGameStart();
  void OnGameFail();
  void OnGameEnd(bool /*isGameWin*/) { ++waitProcessCount; }
  void OnRevive() { --waitProcessCount; }

 private:
  void OnCreate() override;
  void SetListeners();
  void SetInterCooldown();
  void StartInterTimer();
  engine::Routine InterstitialIE();
  void OnReadyAnswered(bool ready);

  void OnRewardedWatched() { StartInterTimer(); }
  void OnRWStatusChanged(bool opened) { isRWActive = opened; }
  void OnControlInterstitialTimer(bool pause) { waitProcessCount += pause ? 1 : -1; }
  void OnNoADStatusChanged(bool state);

  std::optional<engine::RoutineHandle> cadence;  ///< The last one started.
  int interCounter = 0;
  int interstitialWaitTime = 0;
  int waitProcessCount = 0;  ///< Open holds of this scene. A release without a hold takes it below 0.
  bool isRWActive = false;
  bool noAds = false;
};
