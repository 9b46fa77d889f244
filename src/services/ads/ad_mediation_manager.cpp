/*
 * Turns the mediation service's events into this component's own events and keeps a next
 * advertisement on its way. `InitSDK` stores the key and the back-off steps, `OnStart` attaches
 * the handlers and starts the service, and its started event sets off the first loads. After that,
 * failed loads go through `Retry`, which waits and calls the load again, while shown or closed
 * advertisements ask for their successor directly. The callbacks of a single request are taken out
 * before they are called, so that each request is answered once.
 */
#include "services/ads/ad_mediation_manager.h"

#include <utility>

#include "foundation/framework/kept_instance.h"
#include "foundation/state/utils.h"
#include "platform/services.h"

using engine::RealSeconds;
using engine::Routine;
using platform::AdMediation;

namespace {

// The first loads are spread out, so that they do not compete with the game's own start.
constexpr int kFirstBannerSeconds = 2;
constexpr int kFirstInterstitialSeconds = 3;
constexpr int kFirstRewardedSeconds = 4;

// Looked up at each use and not kept, because the services allow `adMediation` to be replaced
// before the first frame.
AdMediation& Service() { return *platform::Current().adMediation; }

}  // namespace

AdMediationManager& AdMediationManager::Instance() { return BehaviourSingleton<Self>::Instance(); }

void AdMediationManager::OnCreate() { KeepFirstInstance(*this); }

void AdMediationManager::InitSDK(std::string appKey, bool isTestEnabled) {
  _appKey = std::move(appKey);
  _isTestEnabled = isTestEnabled;
  // The list becomes 2, 4, 8 and 16 seconds. `Retry` takes an empty `timers` as the sign that this
  // method has not run.
  timers = Utils::ConvertStringListToInt(defaultTimerList);
  Service().TrackNetworkState(true);
}

void AdMediationManager::OnStart() {
  // The handlers are attached before `Start` at the end, so that an event raised from within that
  // call already finds them.
  Service().startCompleted.Add(this, &Self::OnSdkInitializedEvent);

  auto& interstitial = Service().interstitial;
  interstitial.ready.Add(this, &Self::InterstitialOnAdReadyEvent);
  interstitial.loadFailed.Add(this, &Self::InterstitialOnAdLoadFailed);
  interstitial.opened.Add(this, &Self::InterstitialOnAdOpenedEvent);
  interstitial.clicked.Add(this, &Self::InterstitialOnAdClickedEvent);
  interstitial.showSucceeded.Add(this, &Self::InterstitialOnAdShowSucceededEvent);
  interstitial.showFailed.Add(this, &Self::InterstitialOnAdShowFailedEvent);
  interstitial.closed.Add(this, &Self::InterstitialOnAdClosedEvent);

  auto& rewarded = Service().rewarded;
  rewarded.opened.Add(this, &Self::RewardedVideoOnAdOpenedEvent);
  rewarded.closed.Add(this, &Self::RewardedVideoOnAdClosedEvent);
  rewarded.available.Add(this, &Self::RewardedVideoOnAdAvailable);
  rewarded.unavailable.Add(this, &Self::RewardedVideoOnAdUnavailable);
  rewarded.showFailed.Add(this, &Self::RewardedVideoOnAdShowFailedEvent);
  rewarded.rewardGranted.Add(this, &Self::RewardedVideoOnAdRewardedEvent);
  rewarded.clicked.Add(this, &Self::RewardedVideoOnAdClickedEvent);

  auto& banner = Service().banner;
  banner.loaded.Add(this, &Self::BannerOnAdLoadedEvent);
  banner.loadFailed.Add(this, &Self::BannerOnAdLoadFailedEvent);
  banner.clicked.Add(this, &Self::BannerOnAdClickedEvent);
  banner.screenPresented.Add(this, &Self::BannerOnAdScreenPresentedEvent);
  banner.screenDismissed.Add(this, &Self::BannerOnAdScreenDismissedEvent);
  banner.leftApplication.Add(this, &Self::BannerOnAdLeftApplicationEvent);

  Service().Start(_appKey);
}

void AdMediationManager::OnSdkInitializedEvent() {
  StartRoutine(LoadAdsAfterInitialization());
  // The flag and the time are set before the event goes out: a listener may call `LoadBanner` at
  // once, which checks the flag and then measures from the time.
  isAdMediationInitialized = true;
  adMediationInitializeTime = Utils::Timestamp();
  if (_isTestEnabled) {
    Service().ValidateIntegration();
    Service().LaunchTestSuite();
  }
  OnAdMediationSdkInitializedEvent();
}

Routine AdMediationManager::LoadAdsAfterInitialization() {
  co_await RealSeconds(kFirstInterstitialSeconds);
  RequestInterstitial();
  // Only the difference is waited for: the interstitial is requested after 3 seconds and the
  // rewarded advertisement 1 second later, at 4.
  co_await RealSeconds(kFirstRewardedSeconds - kFirstInterstitialSeconds);
  RequestRewardedAd();
}

bool AdMediationManager::IsAdMediationReady() const {
  if (!isAdMediationInitialized) {
    engine::log::Error(
        "AdMediationManager was not started properly: register OnAdMediationSdkInitializedEvent and wait for "
        "it");
  }
  return isAdMediationInitialized;
}

// Waits for the current step, then moves the given index on and calls the given load. Failures in
// a row wait 2, 4, 8 and 16 seconds, and the fifth starts at 2 again. Each kind of advertisement
// passes its own index, so one kind's failures do not lengthen another's waits.
Routine AdMediationManager::Retry(std::size_t Self::*timerIndex, void (Self::*load)()) {
  if (timers.empty()) {
    engine::log::Error("AdvertisementManager has not been initialized!");
    co_return;
  }
  co_await RealSeconds(timers[this->*timerIndex]);
  // The index moves on before the load, so that a load which fails within the call already waits
  // for the next step.
  this->*timerIndex = (this->*timerIndex + 1) % timers.size();
  (this->*load)();
}

// The banner.

void AdMediationManager::LoadBanner() {
  if (IsAdMediationReady()) StartRoutine(LoadBannerAsync());
}

Routine AdMediationManager::LoadBannerAsync() {
  // Timestamps are in milliseconds, hence the factor. A request 500 ms after the start still waits
  // the full 2 seconds and loads at about 2500 ms; one at 2001 ms loads without a wait.
  const bool justStarted = Utils::Timestamp() - adMediationInitializeTime <= kFirstBannerSeconds * 1000;
  if (justStarted) co_await RealSeconds(kFirstBannerSeconds);
  Service().LoadBanner();
}

Routine AdMediationManager::RequestBannerAgain() {
  // The retry goes through `LoadBanner`, and so through its readiness check, not straight to the
  // service.
  return Retry(&Self::bannerRequestTimerIndex, &Self::LoadBanner);
}

void AdMediationManager::ShowBanner() { Service().DisplayBanner(); }

void AdMediationManager::HideBanner() { Service().HideBanner(); }

void AdMediationManager::BannerOnAdLoadedEvent(const AdInfo& info) {
  bannerRequestTimerIndex = 0;
  OnAdMediationBannerAdLoadedEvent(info.adUnit);
}

void AdMediationManager::BannerOnAdLoadFailedEvent(const AdError& error) {
  StartRoutine(RequestBannerAgain());
  OnAdMediationBannerAdFailedEvent(AdMediation::kBannerUnit, error.ToString());
}

// Interstitials.

void AdMediationManager::RequestInterstitial() { Service().LoadInterstitial(); }

Routine AdMediationManager::RequestInterstitialAgain() {
  return Retry(&Self::interstitialRequestTimerIndex, &Self::RequestInterstitial);
}

void AdMediationManager::ShowInterstitial() {
  if (_isInterstitialReady) Service().ShowInterstitial();
}

void AdMediationManager::InterstitialOnAdReadyEvent(const AdInfo&) { _isInterstitialReady = true; }

void AdMediationManager::InterstitialOnAdLoadFailed(const AdError& error) {
  _isInterstitialReady = false;
  StartRoutine(RequestInterstitialAgain());
  OnAdMediationInterstitialFailedEvent(AdMediation::kInterstitialUnit, error.ToString());
}

void AdMediationManager::InterstitialOnAdOpenedEvent(const AdInfo& info) {
  if (info.adUnit == AdMediation::kInterstitialUnit) {
    _isInterstitialReady = true;
    // The interstitial's back-off returns to its first step here, when one opens, and not when one
    // is reported ready.
    interstitialRequestTimerIndex = 0;
  }
  OnAdMediationInterstitialLoadedEvent(info.adUnit);
}

void AdMediationManager::InterstitialOnAdShowSucceededEvent(const AdInfo& info) {
  const bool usedUp = info.adUnit == AdMediation::kInterstitialUnit;
  // Cleared before the listeners run and before the next load is asked for, so that a ready event
  // raised by that load is not overwritten. Other ad units leave the flag alone.
  if (usedUp) _isInterstitialReady = false;
  onInterstitialAdOpenedEvent();
  if (usedUp) RequestInterstitial();
  OnAdMediationInterstitialShownEvent(info.adUnit);
}

void AdMediationManager::InterstitialOnAdShowFailedEvent(const AdError& error, const AdInfo&) {
  _isInterstitialReady = false;
  // The callback is moved out and the member emptied before the call. A listener can therefore set
  // the callback of a new request without having it wiped afterwards.
  std::exchange(onInterstitialAdClosedEvent, {})();
  // A failed show is treated like a failed load: the next load waits for the back-off, and the
  // failure event is raised.
  InterstitialOnAdLoadFailed(error);
}

void AdMediationManager::InterstitialOnAdClosedEvent(const AdInfo& info) {
  if (info.adUnit == AdMediation::kInterstitialUnit) {
    _isInterstitialReady = false;
    RequestInterstitial();
  }
  std::exchange(onInterstitialAdClosedEvent, {})();
  OnAdMediationInterstitialDismissedEvent(info.adUnit);
}

// Rewarded advertisements.

bool AdMediationManager::IsRewardedVideoAvailable() const {
  // The service is asked only once it has started; before that the check logs an error and the
  // answer is false.
  return IsAdMediationReady() && Service().IsRewardedAvailable();
}

void AdMediationManager::RequestRewardedAd() { Service().LoadRewarded(); }

Routine AdMediationManager::RequestRewardedAgain() {
  return Retry(&Self::rewardedRequestTimerIndex, &Self::RequestRewardedAd);
}

void AdMediationManager::ShowRewardedVideo() {
  // Nothing is reported here and the result callback stays set, so a caller should check the
  // availability before it sets one.
  if (!IsRewardedVideoAvailable()) return;
  // One that closes without ever opening must not inherit the reward of the one before.
  isRewardEarned = false;
  Service().ShowRewarded();
}

void AdMediationManager::CheckRewardStatus() {
  // The result depends only on whether the reward event came before this call. Opened, rewarded,
  // closed gives `Succeeded`; opened, closed gives `Skipped`, and a reward event after that no
  // longer changes the answer.
  std::exchange(OnRewardedAdResultCallback,
                {})(isRewardEarned ? RewardedAdResult::Succeeded : RewardedAdResult::Skipped);
}

void AdMediationManager::RewardedVideoOnAdOpenedEvent(const AdInfo& info) {
  isRewardEarned = false;
  OnAdMediationRewardedVideoShownEvent(info.adUnit);
}

void AdMediationManager::RewardedVideoOnAdClosedEvent(const AdInfo& info) {
  RequestRewardedAd();
  CheckRewardStatus();
  OnAdMediationRewardedVideoClosedEvent(info.adUnit);
}

void AdMediationManager::RewardedVideoOnAdAvailable(const AdInfo& info) {
  if (info.adUnit == AdMediation::kRewardedUnit) rewardedRequestTimerIndex = 0;
  OnAdMediationRewardedVideoLoadedEvent(info.adUnit);
}

void AdMediationManager::RewardedVideoOnAdShowFailedEvent(const AdError& error, const AdInfo& info) {
  std::exchange(OnRewardedAdResultCallback, {})(RewardedAdResult::Failed);
  // Unlike a failed interstitial, this asks for the next one at once, without a back-off.
  RequestRewardedAd();
  OnAdMediationRewardedVideoFailedToPlayEvent(info.adUnit, error.ToString());
}

void AdMediationManager::RewardedVideoOnAdRewardedEvent(const platform::AdPlacement& placement,
                                                        const AdInfo& info) {
  // Only noted here. The request is answered when the advertisement closes.
  isRewardEarned = true;
  OnAdMediationRewardedVideoReceivedRewardEvent(info.adUnit, placement, info);
}
