#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "platform/ads/ad_mediation.h"

/// Reports the revenue of every impression to the analytics service. Its subscription outlives it, so it
/// belongs in a scene that is loaded once per launch.
class ControllerAnalytics final : public engine::Component {
 public:
  /// Sends nothing without a record or a revenue.
  static void ImpressionDataReadyEvent(const std::optional<platform::AdImpression>& impressionData);

 private:
  void OnCreate() override;
};
