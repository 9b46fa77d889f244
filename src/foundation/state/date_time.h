#pragma once

#include <chrono>
#include <string>
#include <string_view>

/// A date and a time of day in whole seconds: UTC, unless it came from `ToLocalTime`.
using DateTime = std::chrono::sys_seconds;
using TimeSpan = std::chrono::seconds;

inline constexpr DateTime kMinDateTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

/// 9999-12-31 23:59:59, which stands for "never" among the stored times.
inline constexpr DateTime kMaxDateTime =
    std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - TimeSpan(1);

/// True for a stored time that was never set: one within a second of the largest.
constexpr bool IsNever(DateTime time) { return time >= kMaxDateTime - TimeSpan(1); }

/// What the device's wall clock shows at that moment. The smallest and the largest time stay as they are.
DateTime ToLocalTime(DateTime utc);

/// "2026-01-31 10:00:00", whatever the device's culture.
std::string ToStoredText(DateTime time);

/// The smallest time for a text that `ToStoredText` cannot have written.
DateTime FromStoredText(std::string_view text);
