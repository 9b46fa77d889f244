#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace platform {

/// As in "Sat, 31 Jan 2026 10:00:00 GMT".
std::string FormatHttpDate(std::chrono::sys_seconds time);

/// Takes that form and the older ones that servers may send; nothing for any other text.
std::optional<std::chrono::sys_seconds> ParseHttpDate(const std::string& text);

}  // namespace platform
