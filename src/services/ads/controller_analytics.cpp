/*
 * Turns each impression that the mediation service reports into one ad_impression event, read from
 * the record at the moment it arrives.
 */
#include "services/ads/controller_analytics.h"

#include "platform/services.h"

void ControllerAnalytics::OnCreate() {
  // With no owner and a static handler, the subscription needs no living component. A second
  // component would add a second subscription and count each impression twice.
  platform::Current().adMediation->impressionDataReady.Add(engine::Owner::Nobody(), ImpressionDataReadyEvent);
}

void ControllerAnalytics::ImpressionDataReadyEvent(
    const std::optional<platform::AdImpression>& impressionData) {
  // Only an absent revenue stops the event; one that is present goes out whatever its amount.
  if (!impressionData || !impressionData->revenue) return;
  platform::Services& services = platform::Current();
  services.analytics->LogEvent("ad_impression", {{"ad_platform", services.adMediation->PlatformName()},
                                                 {"ad_source", impressionData->adNetwork},
                                                 {"ad_unit_name", impressionData->adUnit},
                                                 {"ad_format", impressionData->instanceName},
                                                 {"currency", "USD"},
                                                 {"value", *impressionData->revenue}});
}
