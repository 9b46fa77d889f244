/*
 * Answers the game's requests for advertisements, which arrive through `ActionManager`, and passes
 * them on to `AdMediationManager`. `onScreen` is held from just before a full-screen advertisement
 * is shown until its closing or result callback, and meanwhile further requests are refused.
 * `sdkInitialized` is set by the mediation manager's started event, and until then no
 * advertisement is shown. The banner follows `noAds`, and its canvas is told of `bannerActive`
 * after each change.
 */
#include "services/ads/advertisement_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/object_template.h"
#include "engine/ui/canvas.h"
#include "extension/string_ext.h"
#include "foundation/framework/kept_instance.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/constant_utils.h"
#include "foundation/state/pref_manager.h"
#include "platform/services.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/banner_canvas.h"

namespace {

constexpr char kConsentKey[] = "IABTCF_AddtlConsent";
constexpr char kProviderId[] = "2878";

/// Reads "VERSION~ID.ID.ID". Empty for a version that we do not know.
std::optional<bool> ReadConsent(const std::string& text) {
  using BroventGames::StringExt::Split;
  // "1~12.2878" gives true, while "1~12.28780" gives false, since whole identifiers are compared.
  // A text without "~" counts as a refusal, but "3~2878" gives no answer at all.
  const auto parts = Split(text, '~');
  if (parts.size() < 2) return false;
  if (parts[0] != "1" && parts[0] != "2") return std::nullopt;
  return std::ranges::count(Split(parts[1], '.'), kProviderId) > 0;
}

engine::Ref<BannerCanvas> FindOrMakeBannerCanvas() {
  // Inactive objects are searched too, so that a hidden canvas is found again and no second one is
  // made. An empty result is left to the caller to report.
  if (const auto found = engine::FindComponent<BannerCanvas>(engine::Inactive::Include)) return found;
  const auto asset = engine::resources::Load<engine::TemplateAsset>(BannerCanvas::kResourcePath);
  const auto camera = engine::FindObject("UICamera");
  if (!asset || !camera) return {};
  engine::SceneObject& object = asset->objectTemplate.Instantiate();
  object.SetName("BannerCanvas");
  const auto canvas = object.GetComponent<engine::Canvas>();
  if (!canvas) return {};
  canvas->camera = camera->GetComponent<engine::Camera>();
  return object.GetComponent<BannerCanvas>();
}

}  // namespace

void AdvertisementManager::OnCreate() {
  const bool first = KeepFirstInstance(*this);
  // The listeners are set on the stored instance, which need not be this one: when a later copy is
  // created, the kept instance renews its listeners, and the service is not initialized again.
  StoredInstance<AdvertisementManager>()->SetListeners();
  if (first) InitializeService();
}

void AdvertisementManager::SetListeners() {
  ActionManager::ShowRewardedAd.Add(this, &AdvertisementManager::OnShowRewardedAd);
  ActionManager::ShowInterstitialAd.Add(this, &AdvertisementManager::OnShowInterstitialAd);
  ActionManager::BannerButtonClicked.Add(this, &AdvertisementManager::LoadBanner);
  ActionManager::IsBannerActive.Set(this, [this] { return bannerActive; });
  ActionManager::OnNoADStatusChanged.Add(this, &AdvertisementManager::OnNoADStatusChanged);

  // Pause requests end with their scene, but the advertisement does not.
  onScreen.Renew();
}

void AdvertisementManager::InitializeService() {
  engine::log::Info("Advertisement Manager wake up");
  engine::Engine::Current().pauseChanged.Add(
      this, [](bool paused) { platform::Current().adMediation->SetApplicationPaused(paused); });
  adMediationManager = AdMediationManager::Instance();

  using platform::AdMediationSettings;
  const auto settings = engine::resources::Load<AdMediationSettings>(AdMediationSettings::kResourcePath);
  // Without the settings the started listener below is not attached and `sdkInitialized` stays
  // false. Rewarded requests without a ticket then end as `Failed`, and interstitials are reported
  // as not ready.
  if (!settings) {
    return engine::log::Error("AdvertisementSystem settings not found, AdvertisementSystem not initialized!");
  }
  CreateBannerCanvas();
  adMediationManager->InitSDK(settings->androidAppKey, settings->integrationTest);
  adMediationManager->OnAdMediationSdkInitializedEvent.Add(this, &AdvertisementManager::OnSDKInitialized);
  adMediationManager->OnAdMediationBannerAdLoadedEvent.Add(this,
                                                           &AdvertisementManager::OnBannerAdLoadedEvent);
}

void AdvertisementManager::OnSDKInitialized() {
  engine::log::Info("SDK Initialized");
  adMediationManager->onInterstitialAdOpenedEvent.Add(this, [this] { OnInterstitialAdOpened(); });
  sdkInitialized = true;
  if (!bannerRequested) LoadBanner();
  LoadAndShowCmpFlow();
}

void AdvertisementManager::LoadAndShowCmpFlow() {
  platform::Services& services = platform::Current();
  // When the version is unknown, the service's consent setting is left untouched, neither granted
  // nor refused.
  if (const auto consent = ReadConsent(services.preferences.GetString(kConsentKey))) {
    services.adMediation->SetConsent(*consent);
  }
}

void AdvertisementManager::OnShowRewardedAd(engine::Action<bool> advertisementReadyStatus,
                                            RewardedCompletion onAdvertisementComplete,
                                            bool useADTicketIfAvailable) {
  // The player pressed something under the advertisement on screen, or just as it arrived. The press is
  // refused, not queued: the caller's button stays as it was, and the player is told why.
  if (onScreen.IsHeld()) {
    ActionManager::ShowToastMessage(ConstantUtils::AD_ALREADY_SHOWING);
    return advertisementReadyStatus(false);
  }

  // A ticket takes the place of the advertisement: the reward is given at once, even if the
  // service has not started, and `onScreen` is not held.
  if (useADTicketIfAvailable && PrefManager::HasAdvertisementTicket()) {
    PrefManager::ChangeAdvertisementTicket(-1);
    advertisementReadyStatus(true);
    return onAdvertisementComplete(RewardedAdResult::Succeeded, ActivationFieldType::Ticket);
  }

  // The order matters: before the start, `IsRewardedVideoAvailable` would log an error for each
  // press.
  const bool ready = sdkInitialized && adMediationManager->IsRewardedVideoAvailable();
  advertisementReadyStatus(ready);
  // The completion is called here only when the service has not started. If it has but no
  // advertisement is available, the caller hears just the negative readiness and the player sees
  // the message.
  if (!sdkInitialized) onAdvertisementComplete(RewardedAdResult::Failed, ActivationFieldType::RW);
  if (!ready) return ActionManager::ShowToastMessage(ConstantUtils::AD_IS_NOT_READY);

  // The hold and the result callback are in place before the show, so that a result given within
  // that call still releases the hold and reaches the caller. The callback keeps its own copy of
  // the completion, which must outlast this method.
  onScreen.Set(true);
  adMediationManager->OnRewardedAdResultCallback.Set(
      this, [this, onAdvertisementComplete](RewardedAdResult result) {
        FinishRewardedAd(result, onAdvertisementComplete);
      });
  ActionManager::OnRWStatusChanged(true);
  adMediationManager->ShowRewardedVideo();
}

void AdvertisementManager::FinishRewardedAd(RewardedAdResult result,
                                            const RewardedCompletion& onAdvertisementComplete) {
  if (result == RewardedAdResult::Succeeded) {
    ActionManager::OnRewardedWatched();
  } else {
    ActionManager::ShowToastMessage(ConstantUtils::AD_NOT_COMPLETED);
  }
  // Released before the completion runs, so that a completion which asks for another advertisement
  // is not refused because of this one.
  onScreen.Set(false);
  ActionManager::OnRWStatusChanged(false);
  onAdvertisementComplete(result, ActivationFieldType::RW);
}

bool AdvertisementManager::CanShowInterstitial() const {
  // `sdkInitialized` comes first because it is set only once `adMediationManager` has been
  // assigned.
  return sdkInitialized && !noAds && !onScreen.IsHeld() && adMediationManager->IsInterstitialReady();
}

void AdvertisementManager::OnShowInterstitialAd(engine::Action<bool> onInterstitialReady,
                                                engine::Action<> onAdvertisementComplete) {
  const bool ready = CanShowInterstitial();
  onInterstitialReady(ready);
  // A caller that was told false gets no completion.
  if (!ready) return;

  onScreen.Set(true);
  // The assignment replaces whatever an earlier request left behind. The release of `onScreen` has
  // to be added after it, or it would be replaced as well and later requests would be refused.
  adMediationManager->onInterstitialAdClosedEvent = std::move(onAdvertisementComplete);
  adMediationManager->onInterstitialAdClosedEvent.Add(this, [this] { onScreen.Set(false); });
  adMediationManager->ShowInterstitial();
}

void AdvertisementManager::LoadBanner() {
  // Returns before `bannerRequested` is set, which lets `OnNoADStatusChanged` load the first
  // banner if advertisements are allowed later.
  if (noAds) return;
  bannerRequested = true;
  adMediationManager->LoadBanner();
}

void AdvertisementManager::OnBannerAdLoadedEvent(const std::string&) {
  // A load may end after advertisements were turned off. That banner is not shown, and the canvas
  // is told that it is inactive.
  bannerActive = !noAds;
  if (bannerActive) adMediationManager->ShowBanner();
  CreateBannerCanvas();
}

void AdvertisementManager::OnNoADStatusChanged(bool state) {
  // Set before the branches, because `LoadBanner` reads it and would otherwise return early when
  // advertisements have just been allowed.
  noAds = state;
  if (noAds && bannerRequested) {
    adMediationManager->HideBanner();
    bannerActive = false;
    CreateBannerCanvas();
  } else if (sdkInitialized && !bannerRequested) {
    LoadBanner();
  }
  engine::log::Info(std::string("NoAds activated => ") + (noAds ? "True" : "False"));
}

void AdvertisementManager::CreateBannerCanvas() {
  // The search is repeated as long as the reference is empty, so a failed attempt is made again at
  // the next change of the banner. A canvas found late still receives the current state below.
  if (!bannerCanvas) bannerCanvas = FindOrMakeBannerCanvas();
  if (!bannerCanvas) return engine::log::Error("Banner canvas initialize failed!");
  bannerCanvas->ActivateBanner(bannerActive);
}
