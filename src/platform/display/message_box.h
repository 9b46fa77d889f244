#pragma once

#include <string_view>

namespace platform {

/// Shows `text` under `title` in a box of the desktop's own, with one button, and returns once the player has
/// closed it. Shows nothing, and returns at once, where no display would show it: without a video driver, or
/// with one that draws on no screen. Long lines are wrapped.
void ShowMessageBox(std::string_view title, std::string_view text);

}  // namespace platform
