#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/state/enums.h"
#include "platform/ads/ad_mediation.h"

/// Wraps the mediation service for `AdvertisementManager`: starts it, keeps every kind of advertisement
/// loaded, and retries failed loads for ever with a back-off. It lasts the whole launch; its waits are real
/// time.
class AdMediationManager final : public engine::Component {
 public:
  using UnitEvent = engine::Action<const std::string&>;                         ///< With the ad unit.
  using FailureEvent = engine::Action<const std::string&, const std::string&>;  ///< And the error's text.

  engine::Action<> OnAdMediationSdkInitializedEvent;

  UnitEvent OnAdMediationBannerAdLoadedEvent;
  FailureEvent OnAdMediationBannerAdFailedEvent;
  UnitEvent OnAdMediationBannerAdClickedEvent;
  UnitEvent OnAdMediationBannerAdExpandedEvent;
  UnitEvent OnAdMediationBannerAdCollapsedEvent;

  UnitEvent OnAdMediationInterstitialLoadedEvent;  ///< When the service reports it opened.
  FailureEvent OnAdMediationInterstitialFailedEvent;
  UnitEvent OnAdMediationInterstitialDismissedEvent;
  UnitEvent OnAdMediationInterstitialShownEvent;
  UnitEvent OnAdMediationInterstitialClickedEvent;

  UnitEvent OnAdMediationRewardedVideoLoadedEvent;
  FailureEvent OnAdMediationRewardedVideoFailedEvent;  ///< Never raised: the service gives no such error.
  UnitEvent OnAdMediationRewardedVideoShownEvent;
  UnitEvent OnAdMediationRewardedVideoClickedEvent;
  FailureEvent OnAdMediationRewardedVideoFailedToPlayEvent;
  engine::Action<const std::string&, const platform::AdPlacement&, const platform::AdInfo&>
      OnAdMediationRewardedVideoReceivedRewardEvent;
  UnitEvent OnAdMediationRewardedVideoClosedEvent;

  engine::Action<> onInterstitialAdOpenedEvent;

  // These two belong to the current request. Each is called once, also for a failure to show, and cleared.
  engine::Action<> onInterstitialAdClosedEvent;
  engine::Action<RewardedAdResult> OnRewardedAdResultCallback;

  /// Found or made on first use.
  static AdMediationManager& Instance();

  /// To be called before this starts, which is when the service is started.
  void InitSDK(std::string appKey, bool isTestEnabled);

  /// Whether the service has started; logs an error when it has not.
  bool IsAdMediationReady() const;

  void LoadBanner();
  void ShowBanner();
  void HideBanner();

  bool IsInterstitialReady() const { return _isInterstitialReady; }
  void RequestInterstitial();
  void LoadInterstitial() { RequestInterstitial(); }

  /// Does nothing unless one is ready.
  void ShowInterstitial();

  bool IsRewardedVideoAvailable() const;
  void RequestRewardedAd();

  /// Does nothing unless one is available.
  void ShowRewardedVideo();

  /// Ends the current rewarded request: it has succeeded if its reward has come by now.
  void CheckRewardStatus();

 private:
  using AdInfo = platform::AdInfo;
  using AdError = platform::AdError;

  void OnCreate() override;
  void OnStart() override;

  void OnSdkInitializedEvent();

  void InterstitialOnAdReadyEvent(const AdInfo& info);
  void InterstitialOnAdLoadFailed(const AdError& error);
  void InterstitialOnAdOpenedEvent(const AdInfo& info);
  void InterstitialOnAdClickedEvent(const AdInfo& info) {
    OnAdMediationInterstitialClickedEvent(info.adUnit);
  }
  void InterstitialOnAdShowSucceededEvent(const AdInfo& info);
  void InterstitialOnAdShowFailedEvent(const AdError& error, const AdInfo& info);
  void InterstitialOnAdClosedEvent(const AdInfo& info);

  void RewardedVideoOnAdOpenedEvent(const AdInfo& info);
  void RewardedVideoOnAdClosedEvent(const AdInfo& info);
  void RewardedVideoOnAdAvailable(const AdInfo& info);
  void RewardedVideoOnAdUnavailable() { StartRoutine(RequestRewardedAgain()); }
  void RewardedVideoOnAdShowFailedEvent(const AdError& error, const AdInfo& info);
  void RewardedVideoOnAdRewardedEvent(const platform::AdPlacement& placement, const AdInfo& info);
  void RewardedVideoOnAdClickedEvent(const AdInfo& info) {
    OnAdMediationRewardedVideoClickedEvent(info.adUnit);
  }

  void BannerOnAdLoadedEvent(const AdInfo& info);
  void BannerOnAdLoadFailedEvent(const AdError& error);
  void BannerOnAdClickedEvent(const AdInfo& info) { OnAdMediationBannerAdClickedEvent(info.adUnit); }
  void BannerOnAdScreenPresentedEvent(const AdInfo& info) { OnAdMediationBannerAdExpandedEvent(info.adUnit); }
  void BannerOnAdScreenDismissedEvent(const AdInfo& info) {
    OnAdMediationBannerAdCollapsedEvent(info.adUnit);
  }
  void BannerOnAdLeftApplicationEvent(const AdInfo&) {}

  engine::Routine LoadAdsAfterInitialization();
  engine::Routine LoadBannerAsync();
  engine::Routine RequestBannerAgain();
  engine::Routine RequestInterstitialAgain();
  engine::Routine RequestRewardedAgain();

  using Self = AdMediationManager;
  engine::Routine Retry(std::size_t Self::*timerIndex, void (Self::*load)());

  std::string _appKey;
  bool _isTestEnabled = false;
  bool _isInterstitialReady = false;
  bool isAdMediationInitialized = false;
  bool isRewardEarned = false;
  std::int64_t adMediationInitializeTime = 0;  ///< Unix milliseconds.

  std::vector<std::string> defaultTimerList{"2", "4", "8", "16"};
  std::vector<int> timers;  ///< Seconds of back-off; empty until `InitSDK`.
  std::size_t bannerRequestTimerIndex = 0;
  std::size_t interstitialRequestTimerIndex = 0;
  std::size_t rewardedRequestTimerIndex = 0;
};
