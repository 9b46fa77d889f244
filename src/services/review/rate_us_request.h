#pragma once

#include "engine/scene/component.h"
#include "platform/online/store_review.h"

/// Asks the store for its rating dialog once per installation, when a run has lasted long enough.
class RateUsRequest final : public engine::Component {
 public:
  void OnGameStart();

  /// Asks at once. A step that fails is logged.
  void AndroidRequestRate();

 private:
  void OnStart() override;
  void LaunchReview(platform::ReviewError error, const platform::ReviewInfo& info);
};
