#pragma once

#include <functional>
#include <span>
#include <string>

namespace app {

/// Reads the command line and plays that content in a window, with sound and vibration, until the window is
/// closed. Throws `engine::LaunchError`.
void PlayInWindow(std::span<const std::string> arguments, const std::function<void()>& registerContent);

}  // namespace app
