/*
 * Waits a remotely set time after a run starts, then takes the store's two steps in turn: it
 * requests the review information and, once that arrives, launches the dialog with it. A
 * preference remembers that the request was made, so later runs stop at the first check.
 */
#include "services/review/rate_us_request.h"

#include <fmt/format.h>

#include "foundation/framework/run.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/pref_manager.h"
#include "platform/services.h"

using platform::ReviewError;

namespace {

/// False, after logging it, when the step failed.
bool Succeeded(std::string_view step, ReviewError error) {
  if (error == ReviewError::NoError) return true;
  engine::log::Info(fmt::format("Store review: the {} failed with error code {} ({})", step,
                                static_cast<int>(error), engine::EnumName(error)));
  return false;
}

}  // namespace

void RateUsRequest::OnStart() { GameManager::Instance().GameStart.Add(this, &RateUsRequest::OnGameStart); }

void RateUsRequest::OnGameStart() {
  if (PrefManager::IsRateUsRequested()) return;
  const auto ask = [this] {
    // Recorded before the store is asked, so a request that fails is not repeated in a later run.
    PrefManager::SetRateUsRequested();
    AndroidRequestRate();
  };
  Run::After(static_cast<float>(RemoteManager::Instance().RateUsRequest()), {this, ask});
}

void RateUsRequest::AndroidRequestRate() {
  platform::Current().storeReview->RequestReviewInfo({this, &RateUsRequest::LaunchReview});
}

void RateUsRequest::LaunchReview(ReviewError error, const platform::ReviewInfo& info) {
  // Without a successful first step there is no information to launch with, so the chain ends
  // here.
  if (!Succeeded("request for its information", error)) return;
  platform::Current().storeReview->LaunchReview(
      info, {this, [](ReviewError launched) { Succeeded("launch of its dialog", launched); }});
}
