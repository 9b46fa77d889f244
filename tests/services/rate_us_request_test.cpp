/*
 * Checks that the rating request goes out once, after enough unpaused play, and that a failure at
 * either of its two steps is logged. FlakyStore answers both steps at once: it grants a token and
 * then refuses the dialog.
 */
#include "services/review/rate_us_request.h"

#include "foundation/state/action_manager.h"
#include "foundation/state/pref_manager.h"
#include "support/game_test.h"

namespace {

using platform::ReviewError;
using platform::ReviewInfo;

/// Hands out a token, and fails to show its dialog.
struct FlakyStore final : platform::StoreReview {
  // Kept per store, so a new store starts with an empty list.
  std::vector<std::string> launched;

  void RequestReviewInfo(engine::Action<ReviewError, const ReviewInfo&> done) override {
    done(ReviewError::NoError, {"token"});
  }

  void LaunchReview(const ReviewInfo& info, engine::Action<ReviewError> done) override {
    launched.push_back(info.token);
    done(ReviewError::LaunchFailed);
  }
};

using RateUsTest = GameTest;

TEST_F(RateUsTest, AsksOncePerInstallationAfterEnoughUnpausedPlay) {
  // Looks the store up at the time of the call and returns a copy of its list. The cast holds
  // because prepareServices below installs a FlakyStore.
  const auto launched = [] { return static_cast<FlakyStore&>(*platform::Current().storeReview).launched; };
  setup.prepareServices = [](platform::Services& services) {
    services.storeReview = std::make_unique<FlakyStore>();
  };
  setup.remoteKeys.emplace_back("rate_us_request", "2");
  StartRun();
  ActionManager::ChangeTimeScaleStatus(true);
  // Longer than the 2 s asked for, yet paused time must not count.
  Wait(3);
  EXPECT_FALSE(PrefManager::IsRateUsRequested());
  ActionManager::ChangeTimeScaleStatus(false);
  Wait(1.2);
  EXPECT_EQ(launched(), std::vector<std::string>{"token"});
  EXPECT_TRUE(log.Contains("launch of its dialog failed with error code 3"));

  StartRun();
  Wait(2);
  // The dialog failed in the first run, but the request still counts as made, so the second run's
  // store is never asked to show it.
  EXPECT_TRUE(launched().empty());
}

TEST_F(RateUsTest, ADeviceWithoutAStoreOnlyLogsIt) {
  Launch();
  // Called directly, so no play time has to pass first.
  The<RateUsRequest>().AndroidRequestRate();
  Frames(3);
  EXPECT_TRUE(log.Contains("request for its information failed with error code 1"));
  EXPECT_FALSE(log.Contains("launch of its dialog"));
}

}  // namespace
