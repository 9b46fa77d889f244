/*
 * Answers requests from resource folders: a load only checks that the folder holds something, and
 * a show instantiates one template that is destroyed later. Results go through the callback queue,
 * so they reach the game after the request has returned. Interstitials and rewarded advertisements
 * share fullScreen and its turn counter, so one excludes the other, while a banner has its own
 * view.
 */
#include "platform/ads/house_ads.h"

#include <utility>

#include "engine/scene/object_template.h"
#include "platform/ads/house_ad_view.h"
#include "platform/callback_queue.h"

namespace platform {
namespace {

AdError NoStock() { return {1, "There is no house advertisement of that kind"}; }
AdError CannotShow() { return {2, "None is loaded, or another one is on the screen"}; }

// The reference is cleared before the object goes, and an empty one is ignored, so hiding a banner
// twice does no harm.
void TakeDown(engine::Ref<HouseAdView>& view) {
  if (!view) return;
  engine::SceneObject& object = std::exchange(view, nullptr)->Object();
  object.SetActive(false);
  engine::Destroy(object);
}

}  // namespace

bool HouseAds::Stock::Load() { return loaded = !engine::resources::List(folder).empty(); }

void HouseAds::Start(std::string_view) { callbacks.Post(startCompleted); }

void HouseAds::LoadBanner() {
  if (banners.Load()) return callbacks.Post(banner.loaded, Describe(banners));
  callbacks.Post(banner.loadFailed, NoStock());
}

void HouseAds::DisplayBanner() {
  if (!banners.loaded) return;
  TakeDown(shownBanner);
  shownBanner = Present(banners, bannerTurn++);
  // The countdown ends in this same method, which replaces the banner. Showing one does not use up
  // loaded, so the turn goes on without a new load.
  shownBanner->CountDown(kBannerSeconds, {this, &HouseAds::DisplayBanner});
}

void HouseAds::HideBanner() { TakeDown(shownBanner); }

void HouseAds::LoadInterstitial() {
  if (interstitials.Load()) return callbacks.Post(interstitial.ready, Describe(interstitials));
  callbacks.Post(interstitial.loadFailed, NoStock());
}

void HouseAds::ShowInterstitial() {
  if (!OpenFullScreen(interstitials, interstitial.opened, interstitial.closed)) {
    return callbacks.Post(interstitial.showFailed, CannotShow(), Describe(interstitials));
  }
  callbacks.Post(interstitial.showSucceeded, Describe(interstitials));
}

void HouseAds::LoadRewarded() {
  if (rewardedAds.Load()) return callbacks.Post(rewarded.available, Describe(rewardedAds));
  callbacks.Post(rewarded.unavailable);
}

void HouseAds::ShowRewarded() {
  if (!OpenFullScreen(rewardedAds, rewarded.opened, rewarded.closed)) {
    return callbacks.Post(rewarded.showFailed, CannotShow(), Describe(rewardedAds));
  }
  const auto grant = [this] {
    callbacks.Post(rewarded.rewardGranted, AdPlacement{"default"}, Describe(rewardedAds));
  };
  fullScreen->CountDown(kRewardSeconds, {this, grant});
}

void HouseAds::SetApplicationPaused(bool paused) {
  if (fullScreen) fullScreen->paused = paused;
}

HouseAdView& HouseAds::Present(const Stock& stock, std::size_t turn) {
  const auto assets = engine::resources::LoadAll<engine::TemplateAsset>(stock.folder);
  // Wraps around: with three templates, turns 0 to 3 show 0, 1, 2 and 0 again. The folder must not
  // be empty, which loaded vouches for.
  const auto& asset = *assets[turn % assets.size()];
  engine::SceneObject& object = asset.objectTemplate.Instantiate();
  object.KeepAcrossScenes();
  callbacks.Post(impressionDataReady,
                 std::optional(AdImpression{PlatformName(), stock.unit, asset.name, {}}));
  return *object.GetComponent<HouseAdView>();
}

bool HouseAds::OpenFullScreen(Stock& stock, const AdEvent& opened, const AdEvent& closed) {
  if (!stock.loaded || fullScreen) return false;
  // Each load allows one showing.
  stock.loaded = false;
  fullScreen = Present(stock, fullScreenTurn++);
  // The handler keeps references to stock and closed, so both must outlive the view.
  fullScreen->closeRequested.Add(this, [this, &stock, &closed] {
    TakeDown(fullScreen);
    callbacks.Post(closed, Describe(stock));
  });
  callbacks.Post(opened, Describe(stock));
  return true;
}

}  // namespace platform
