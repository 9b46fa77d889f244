#pragma once

#include <string>

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "foundation/state/enums.h"
#include "foundation/state/pause_hold.h"

class AdMediationManager;
class BannerCanvas;

/// The game's only door to advertising: it answers the hub's `ShowRewardedAd`, `ShowInterstitialAd` and
/// `BannerButtonClicked`. One advertisement at a time covers the screen, and play stands still meanwhile.
///
/// It lasts the whole launch. The copy in each later game scene only puts it back on the hub.
class AdvertisementManager final : public engine::Component {
 public:
  engine::Action<> OnInterstitialAdOpened;
  engine::Action<> OnInterstitialAdClosed;  ///< Never raised: a request's own completion tells of the close.

  /// Whether `ShowInterstitialAd` would show one now: the service has started, no-ads is off, nothing else
  /// covers the screen and the service has one loaded. A notice that promises one asks this first.
  bool CanShowInterstitial() const;

 private:
  using RewardedCompletion = engine::Action<RewardedAdResult, ActivationFieldType>;

  void OnCreate() override;
  void SetListeners();
  void InitializeService();
  void OnSDKInitialized();
  void LoadAndShowCmpFlow();

  void OnShowRewardedAd(engine::Action<bool> advertisementReadyStatus,
                        RewardedCompletion onAdvertisementComplete, bool useADTicketIfAvailable);
  void FinishRewardedAd(RewardedAdResult result, const RewardedCompletion& onAdvertisementComplete);
  void OnShowInterstitialAd(engine::Action<bool> onInterstitialReady,
                            engine::Action<> onAdvertisementComplete);

  void LoadBanner();
  void OnBannerAdLoadedEvent(const std::string& adUnit);
  void OnNoADStatusChanged(bool state);

  /// Shows or hides the strip, which it finds or makes first if need be.
  void CreateBannerCanvas();

  engine::Ref<AdMediationManager> adMediationManager;
  engine::Ref<BannerCanvas> bannerCanvas;
  PauseHold onScreen;  ///< Held while an advertisement covers the screen.
  bool noAds = false;
  bool bannerRequested = false;
  bool bannerActive = false;
  bool sdkInitialized = false;
};

/// Tickets need no system of their own: their count is `PrefManager::AdvertisementTicket`.
class AdvertisementTicketSystem {};
