#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Utils {

/// The texts that are integers, in order; the others are skipped.
std::vector<int> ConvertStringListToInt(std::span<const std::string> source);

/// Milliseconds since the beginning of 1970, UTC, by the device's clock.
std::int64_t Timestamp();

}  // namespace Utils
