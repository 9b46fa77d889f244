/*
 * Registers the assets of the advertising services and adds those services to a stage. Each advert
 * becomes three templates, one for each format, whose path is the format's folder followed by the
 * advert's brand. Registration stores only the builders; the picture itself is put together when a
 * template's builder runs on a root object.
 */
#include "content/advertising/advertising.h"

#include "content/advertising/adverts.h"
#include "content/advertising/mascots.h"
#include "content/catalog.h"
#include "platform/ads/house_ads.h"
#include "services/ads/advertisement_manager.h"
#include "services/ads/banner_canvas.h"
#include "services/ads/interstitial_listener.h"
#include "services/entitlements/entitlement_announcer.h"
#include "services/review/rate_us_request.h"

namespace content {
namespace {

// The brand is also the last part of the asset path, so two adverts must not share one: their
// templates would claim the same paths.
std::vector<Advert> Adverts() {
  return {
      {.brand = "Snail Mail Express",
       .slogan = "We get there. Eventually.",
       .review = "\"My birthday card came just in time for the next one.\"",
       .mascot = mascots::Snail(),
       .confetti = {"💌", "📦", "📮"},
       .sky = Color::Hex(0x4FB8F5),
       .ground = Color::Hex(0x58B947)},
      {.brand = "Dizzy Doughnuts",
       .slogan = "Now with 20% more hole!",
       .review = "\"I go round in circles all day. These understand me.\"",
       .mascot = mascots::Doughnut(),
       .confetti = {"🍓", "☕", "🍫"},
       .sky = Color::Hex(0xFFB83D),
       .ground = Color::Hex(0xE0655A)},
      {.brand = "Baa-Baa Earplugs",
       .slogan = "Train? What train?",
       .review = "\"Slept like a lamb. Has anybody seen my house?\"",
       .mascot = mascots::Sheep(),
       .confetti = {"🌙", "⭐", "💤"},
       .sky = Color::Hex(0x7C6CF2),
       .ground = Color::Hex(0x43389A)},
  };
}

// The asset is registered first, and its template is then filled in through the returned
// reference.
void AddTemplate(std::string path, std::string name, engine::Template::Builder build) {
  AddAsset<engine::TemplateAsset>(std::move(path)).objectTemplate =
      engine::Template::Rect(std::move(name), std::move(build));
}

}  // namespace

void RegisterAdvertising() {
  using platform::AdMediationSettings;
  using platform::HouseAds;
  AddAsset<AdMediationSettings>(std::string(AdMediationSettings::kResourcePath)).androidAppKey = "rubbleline";
  AddTemplate(BannerCanvas::kResourcePath, "BannerCanvas", BuildBannerStrip);

  for (const Advert& advert : Adverts()) {
    // Binds one advert to one of the three builders, which share a signature for this purpose. The
    // inner closure holds its own copy of the advert, because the list that the loop walks is gone
    // once this function returns, while the template keeps the closure for later.
    const auto add = [&](std::string folder, std::string name, void (*build)(SceneObject&, const Advert&)) {
      AddTemplate(folder + '/' + advert.brand, std::move(name),
                  [advert, build](SceneObject& root) { build(root, advert); });
    };
    add(HouseAds::kBannerFolder, "BannerAd", BuildBanner);
    add(HouseAds::kInterstitialFolder, "InterstitialAd", BuildInterstitial);
    add(HouseAds::kRewardedFolder, "RewardedAd", BuildRewarded);
  }
}

void AddServices(Stage& stage) {
  // These two outlive the scene, so each needs an object of its own. The cadence comes first, so that it
  // hears the holds that the advertisement on screen raises again for the new scene.
  SceneObject::Create("InterstitialListener", stage.systems.Transform()).AddComponent<InterstitialListener>();
  SceneObject::Create("AdvertisementManager", stage.systems.Transform()).AddComponent<AdvertisementManager>();
  stage.systems.AddComponent<RateUsRequest>();
  stage.systems.AddComponent<EntitlementAnnouncer>();
}

}  // namespace content
