#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace app {

/// Reads the command line and plays that content in a window, with sound and vibration, until the window is
/// closed. Throws `engine::LaunchError`.
void PlayInWindow(std::span<const std::string> arguments, const std::function<void()>& registerContent);

/// Set and not empty, this keeps a refusal to start on standard error alone, for scripts on a desktop.
inline constexpr const char* kNoMessageBoxVariable = "RUBBLELINE_NO_MESSAGE_BOX";

/// Tells a player who started the game from the desktop, and so sees no standard error, why it did not
/// start: in a message box, unless `kNoMessageBoxVariable` is set or there is no display.
void ShowRefusal(std::string_view reason);

}  // namespace app
