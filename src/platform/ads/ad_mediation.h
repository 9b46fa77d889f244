#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/delegate.h"
#include "engine/core/resources.h"

namespace platform {

/// The advertisement that a callback is about.
struct AdInfo {
  std::string adUnit;
  std::string adNetwork = {};
};

struct AdError {
  int code = 0;
  std::string description;

  std::string ToString() const { return std::to_string(code) + " : " + description; }
};

/// The place in the game for which a reward was granted.
struct AdPlacement {
  std::string name;
};

struct AdImpression {
  std::string adNetwork;
  std::string adUnit;
  std::string instanceName;
  std::optional<double> revenue;  ///< US dollars, where it is known.
};

/// How the game presents itself to the service.
struct AdMediationSettings final : engine::Asset {
  static constexpr std::string_view kResourcePath = "AdMediationSettings";

  std::string androidAppKey;
  bool integrationTest = false;
};

/// The service that loads and shows advertisements. No callback comes inside the call that causes it.
class AdMediation {
 public:
  static constexpr char kBannerUnit[] = "banner";
  static constexpr char kInterstitialUnit[] = "interstitial";
  static constexpr char kRewardedUnit[] = "rewarded_video";

  using AdEvent = engine::Action<const AdInfo&>;

  struct BannerEvents {
    AdEvent loaded, clicked, screenPresented, screenDismissed, leftApplication;
    engine::Action<const AdError&> loadFailed;
  };

  struct InterstitialEvents {
    AdEvent ready, opened, clicked, showSucceeded, closed;
    engine::Action<const AdError&> loadFailed;
    engine::Action<const AdError&, const AdInfo&> showFailed;
  };

  struct RewardedEvents {
    AdEvent available, opened, clicked, closed;
    engine::Action<> unavailable;
    engine::Action<const AdError&, const AdInfo&> showFailed;
    engine::Action<const AdPlacement&, const AdInfo&> rewardGranted;
  };

  engine::Action<> startCompleted;
  BannerEvents banner;
  InterstitialEvents interstitial;
  RewardedEvents rewarded;
  engine::Action<const std::optional<AdImpression>&> impressionDataReady;

  virtual ~AdMediation() = default;

  virtual std::string PlatformName() const = 0;
  virtual void Start(std::string_view appKey) = 0;

  /// One of the standard size, at the bottom of the screen.
  virtual void LoadBanner() = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;

  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;

  virtual void LoadRewarded() = 0;
  virtual bool IsRewardedAvailable() const = 0;
  virtual void ShowRewarded() = 0;

  // Notices and aids that a service may have no use for.

  virtual void TrackNetworkState(bool /*track*/) {}
  virtual void SetConsent(bool /*consent*/) {}
  virtual void SetApplicationPaused(bool /*paused*/) {}
  virtual void ValidateIntegration() {}
  virtual void LaunchTestSuite() {}
};

}  // namespace platform
