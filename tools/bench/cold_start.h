#pragma once

#include <string_view>

namespace bench {

/// As the only operand, it makes this program run `StartAndReport` and nothing else.
inline constexpr std::string_view kStartOnly = "start-only";

/// Launches the game on a new data folder, and prints a line once its first frame has been drawn.
void StartAndReport();

/// The median time that fresh processes take from before they exist to that line.
double ColdStartMs();

}  // namespace bench
