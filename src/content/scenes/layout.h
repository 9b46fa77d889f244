#pragma once

#include "content/kit/widgets.h"

/// Where the game scene's interface lies, so that its screens keep out of each other's way. Places count from
/// the safe area's edges.
namespace content::layout {

/// Canvas sorting orders, from back to front.
enum Order {
  kRooms = 0,
  kHud = 1,
  kCounters = 2,
  kCardFlight = 3,
  /// Under the panels, so that it never hides what they ask of the player.
  kSavingNotice = kCardFlight,
  kTutorialDimmer = 4,
  kTutorialWindow = 5,
  kPanels = 6,
  kLevelEnd = 7,
  kCalendar = 8,
  kShop = 9,             ///< The raised counters can open it while another panel that pays is open.
  kRaisedCounters = 10,  ///< Where the counters go while a panel that pays is open.
  kFlyingIcons = 11,
  kBalloon = 12,
  kConnection = 20,
  kToast = 30,
  kCoffeeBreak = 35,  ///< The notice before an interstitial, over everything but the advertisement.
  kAdvertisements = 40,
};

/// Kept free for the banner at the bottom, whether or not one shows.
inline constexpr float kBannerHeight = 165;

// From the top down.
inline constexpr Place kCounterRow{{-62, -70}, {876, 112}, anchor::kTop};
inline constexpr Place kSettingsButton{{-85, -70}, {112, 112}, anchor::kTopRight};
inline constexpr Place kProgressBar{{0, -180}, {700, 90}, anchor::kTop};
inline constexpr Place kLevelMap{{0, -276}, {440, 80}, anchor::kTop};
inline constexpr float kColumnTop = 150;
/// Over the town between the columns, where no control lies.
inline constexpr Place kSavingNoticePlace{{0, -392}, {700, 128}, anchor::kTop};

// From the bottom up, during a run.
inline constexpr Place kUpgradeRow{{0, kBannerHeight + 132}, {1040, 230}, anchor::kBottom};
inline constexpr Place kTapBar{{0, kBannerHeight + 292}, {620, 52}, anchor::kBottom};
inline constexpr Place kOfferRow{{0, kBannerHeight + 418}, {1040, 150}, anchor::kBottom};

// The menu: the rooms stand on a sheet that rises from the bottom edge, with the Play button in front.
inline constexpr float kRoomSheetHeight = 1060;
inline constexpr Place kPlayButton{{0, kBannerHeight + 100}, {500, 160}, anchor::kBottom};

/// What the rail loop has to stay clear of.
inline constexpr engine::Padding kMenuMargins{
    .left = 110, .right = 110, .top = 150, .bottom = kRoomSheetHeight};
inline constexpr engine::Padding kRunMargins{
    .left = 16, .right = 16, .top = 330, .bottom = kBannerHeight + 505};

}  // namespace content::layout
