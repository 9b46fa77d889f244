#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "app/command_line.h"
#include "platform/display/screen_request.h"

namespace app {

/// What the command line of the game, and of each tool that runs it, can say.
struct Options {
  std::optional<std::filesystem::path> dataFolder;
  std::optional<std::filesystem::path> settingsFile;
  platform::ScreenRequest screen;

  /// The options that fill this in; it must outlive them.
  std::vector<Option> Declare();
};

}  // namespace app
