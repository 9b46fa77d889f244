/*
 * Sends level progress and custom events to the analytics service and logs the name of each one.
 * The three level methods put the level number into the event's name as well as its parameters,
 * and then pass it to the publisher; a custom event stops at analytics. The platform services are
 * looked up at each call, so they must be in place before the first event.
 */
#include "foundation/analytics/fb_init.h"

#include <fmt/format.h>

#include "engine/core/global.h"
#include "foundation/startup/brovent_sdk_utils.h"
#include "platform/services.h"

namespace BroventGames {
namespace {

constexpr const char* kLevel = "level";

void Report(std::string_view name, int level, const FB_Init::Parameters& texts = {}) {
  platform::AnalyticsParameters parameters{{kLevel, level}};
  for (const auto& [key, text] : texts) parameters.push_back({key, text});
  platform::Current().analytics->LogEvent(name, parameters);
  BroventSDKUtils::LogMessage(name);
}

platform::Publisher& Publisher() { return *platform::Current().publisher; }

}  // namespace

FB_Init& FB_Init::Instance() { return engine::Global<FB_Init>(); }

void FB_Init::StartLevelEvent(int level) const {
  Report(fmt::format("level_started_{0}", level), level);
  Publisher().LevelStarted({.level = level});
}

void FB_Init::CompletedLevelEvent(int level) const {
  Report(fmt::format("level_completed_{0}", level), level);
  Publisher().LevelCompleted({.level = level});
}

void FB_Init::FailedLevelEvent(int level) const {
  Report(fmt::format("level_failed_{0}", level), level);
  Publisher().LevelFailed({.level = level});
}

void FB_Init::CustomEvent(std::string_view customEventType, int level, Parameters& parameters) const {
  // Dropping the caller's own "level" entries first keeps a reused list from gathering duplicates:
  // at level 7, {level: 3, a: b} becomes {a: b, level: 7}.
  std::erase_if(parameters, [](const auto& entry) { return entry.first == kLevel; });
  parameters.emplace_back(kLevel, std::to_string(level));
  Report(customEventType, level, parameters);
}

}  // namespace BroventGames
