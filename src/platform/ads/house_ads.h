#pragma once

#include "platform/ads/ad_mediation.h"

namespace platform {

class CallbackQueue;
class HouseAdView;

/// The embedded service. It shows the game's own advertisements in turn: templates with a canvas and a
/// `HouseAdView`, found in three resource folders. They survive scene loads, need no network, collect
/// nothing and earn nothing.
class HouseAds final : public AdMediation, public engine::Tracked {
 public:
  static constexpr char kBannerFolder[] = "HouseAds/Banners";
  static constexpr char kInterstitialFolder[] = "HouseAds/Interstitials";
  static constexpr char kRewardedFolder[] = "HouseAds/Rewarded";

  static constexpr double kBannerSeconds = 30;  ///< Until the next banner takes its place.
  static constexpr double kRewardSeconds = 5;

  explicit HouseAds(CallbackQueue& callbacks) : callbacks(callbacks) {}

  std::string PlatformName() const override { return "house"; }
  void Start(std::string_view appKey) override;
  void LoadBanner() override;
  void DisplayBanner() override;
  void HideBanner() override;
  void LoadInterstitial() override;
  void ShowInterstitial() override;
  void LoadRewarded() override;
  bool IsRewardedAvailable() const override { return rewardedAds.loaded; }
  void ShowRewarded() override;
  void SetApplicationPaused(bool paused) override;

 private:
  /// The advertisements of one kind.
  struct Stock {
    const char* folder;
    const char* unit;
    bool loaded = false;

    bool Load();
  };

  AdInfo Describe(const Stock& stock) const { return {stock.unit, PlatformName()}; }
  HouseAdView& Present(const Stock& stock, std::size_t turn);

  /// False when none is loaded or the screen is taken.
  bool OpenFullScreen(Stock& stock, const AdEvent& opened, const AdEvent& closed);

  CallbackQueue& callbacks;
  Stock banners{kBannerFolder, kBannerUnit};
  Stock interstitials{kInterstitialFolder, kInterstitialUnit};
  Stock rewardedAds{kRewardedFolder, kRewardedUnit};
  std::size_t bannerTurn = 0;
  std::size_t fullScreenTurn = 0;
  engine::Ref<HouseAdView> shownBanner;
  engine::Ref<HouseAdView> fullScreen;
};

}  // namespace platform
