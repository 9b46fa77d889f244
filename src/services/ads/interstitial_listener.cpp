/*
 * Runs the cooldown between interstitials as a routine that counts seconds, stands still while
 * something holds it, and then asks through the hub. The answer closes the circle: a refusal
 * restarts the routine at once, and an accepted request restarts it on completion. A watched
 * rewarded advertisement is what sets the first countdown going.
 */
#include "services/ads/interstitial_listener.h"

#include <utility>

#include "foundation/framework/kept_instance.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/pref_manager.h"

void InterstitialListener::OnCreate() {
  KeepFirstInstance(*this);
  // Called on the stored instance, not on this one, so a later scene's copy renews the
  // subscriptions of the instance that lasts.
  StoredInstance<InterstitialListener>()->SetListeners();
}

void InterstitialListener::SetListeners() {
  // The holds were the last scene's, and ended with it. Those that outlive it are raised again.
  waitProcessCount = 0;
  // When interstitials are off remotely nothing is subscribed, so no event from the hub starts a
  // countdown.
  if (!RemoteManager::Instance().InterstitialActive()) return;
  ActionManager::OnRewardedWatched.Add(this, &InterstitialListener::OnRewardedWatched);
  ActionManager::OnRWStatusChanged.Add(this, &InterstitialListener::OnRWStatusChanged);
  ActionManager::ControlInterstitialTimer.Add(this, &InterstitialListener::OnControlInterstitialTimer);
  ActionManager::OnNoADStatusChanged.Add(this, &InterstitialListener::OnNoADStatusChanged);
  SetInterCooldown();
}

void InterstitialListener::SetInterCooldown() {
  const RemoteManager& remote = RemoteManager::Instance();
  interstitialWaitTime =
      PrefManager::IsFirstInterCompleted() ? remote.InterstitialTime() : remote.FirstInterTime();
}

void InterstitialListener::StartInterTimer() {
  // The routine's own request can lead back here through its callbacks, so the member is emptied
  // before the old routine is stopped.
  if (cadence) std::exchange(cadence, std::nullopt)->Stop();
  if (!noAds) cadence = StartRoutine(InterstitialIE());
}

engine::Routine InterstitialListener::InterstitialIE() {
  // A refusal restarts this routine, so even without a cooldown it must not ask inside the same call.
  if (interstitialWaitTime <= 0) co_await engine::RealSeconds(1);

  // The limit is read again on each pass, so a cooldown changed by SetInterCooldown applies to a
  // countdown under way. A hold delays the next second but keeps those already counted: held after
  // 10 of 30, it still has 20 to go.
  for (interCounter = 0; interCounter < interstitialWaitTime; ++interCounter) {
    co_await engine::RealSeconds(1);
    while (isRWActive || noAds || waitProcessCount > 0) co_await engine::NextFrame();
  }
  while (waitProcessCount > 0) co_await engine::NextFrame();

  const auto& request =
      hasCoffeeBreak ? ActionManager::OnInterstitialCoffeeBreakRequested : ActionManager::ShowInterstitialAd;
  request({this, &InterstitialListener::OnReadyAnswered}, {this, &InterstitialListener::StartInterTimer});
}

void InterstitialListener::OnReadyAnswered(bool ready) {
  if (!ready) StartInterTimer();
  if (!hasCoffeeBreak || PrefManager::IsFirstInterCompleted()) return;
  PrefManager::SetIsFirstInterCompleted(true);
  SetInterCooldown();
}

void InterstitialListener::OnNoADStatusChanged(bool state) {
  noAds = state;
  if (!noAds || !cadence) return;
  cadence->Stop();
  ActionManager::OnRewardedWatched.RemoveAll(this);
  ActionManager::OnRWStatusChanged.RemoveAll(this);
  ActionManager::ControlInterstitialTimer.RemoveAll(this);
  ActionManager::OnNoADStatusChanged.RemoveAll(this);
}

void InterstitialListener::OnGameStart() {
  isRWActive = false;
  waitProcessCount = 0;
}

void InterstitialListener::OnGameFail() {
  // Set rather than added to, so that a single OnRevive brings the count back to 0 however many
  // holds were open.
  waitProcessCount = 1;
  isRWActive = true;
}
