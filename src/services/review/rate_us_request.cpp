#include "services/review/rate_us_request.h"

#include "foundation/framework/run.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/pref_manager.h"
#include "platform/services.h"

using platform::ReviewError;

namespace {

void LogFailure(ReviewError error) {
  if (error != ReviewError::NoError)
    engine::log::Info("Store review: " + std::string(engine::EnumName(error)));
}

}  // namespace

void RateUsRequest::OnStart() { GameManager::Instance().GameStart.Add(this, &RateUsRequest::OnGameStart); }

void RateUsRequest::OnGameStart() {
  if (PrefManager::IsRateUsRequested()) return;
  const auto ask = [this] {
    PrefManager::SetRateUsRequested();
    AndroidRequestRate();
  };
  Run::After(static_cast<float>(RemoteManager::Instance().RateUsRequest()), {this, ask});
}

void RateUsRequest::AndroidRequestRate() {
  platform::Current().storeReview->RequestReviewInfo({this, &RateUsRequest::LaunchReview});
}

void RateUsRequest::LaunchReview(ReviewError error, const platform::ReviewInfo& info) {
  if (error != ReviewError::NoError) return LogFailure(error);
  platform::Current().storeReview->LaunchReview(info, {this, LogFailure});
}
