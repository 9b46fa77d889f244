#pragma once

#include <chrono>
#include <string>
#include <variant>

/// A statistic: nothing, a time, a count, or a count already made into text.
using StatisticValue = std::variant<std::monostate, std::chrono::seconds, int, std::string>;
