/*
 * Runs the game from its command line to the closed window, and shows a refusal in a message box.
 * The services, window and clocks are made before the game that refers to them, so that the game
 * is destroyed first.
 */
#include "app/windowed_game.h"

#include <cstdlib>
#include <utility>

#include "app/game.h"
#include "app/options.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/drawing.h"
#include "platform/device/rumble_haptics.h"
#include "platform/device/system_devices.h"
#include "platform/display/message_box.h"
#include "platform/display/window.h"
#include "platform/services.h"

namespace app {

void PlayInWindow(std::span<const std::string> arguments, const std::function<void()>& registerContent) {
  Options options;
  const std::vector<Option> declared = options.Declare();
  // Help returns before the services open, so asking for it does not lock the data folder.
  if (ParseCommandLine(arguments, declared).wantsHelp) {
    fmt::print(
        "Usage: ./run [OPTIONS]\nPlays Rubbleline. See also ./run test, playtest and bench.\n\n{}\n"
        "Why it cannot start goes to standard error and, on a desktop, to a message box as well;\n"
        "{}=1 keeps it to standard error.\n",
        DescribeOptions(declared), kNoMessageBoxVariable);
    return;
  }

  const auto services = OpenServices(options);
  platform::Window window("Rubbleline", options.screen);
  services->haptics = platform::OpenDeviceHaptics();
  platform::SystemClock clock;
  platform::SystemEntropy entropy;

  Game game(*services, {clock, entropy, window, window}, registerContent);
  engine::audio::OpenDevice();
  // Each frame shows the last one's picture once its own shadows are on their way, so that a software
  // rasteriser finishes that picture while the frame's logic and shadows are made.
  bool drawnBefore = false;
  engine::Engine::Current().drawing.Add(game, [&] {
    engine::DrawFrame([&] {
      // The exchange yields the old value: false in the first frame, when there is no picture to
      // show yet, and true from then on.
      if (std::exchange(drawnBefore, true)) window.Show();
    });
  });
  while (!window.Closed()) {
    game.RunFrame();
    // The rate is read anew each frame, so a change made by the game counts from the next wait.
    window.AwaitNextFrame(engine::time::TargetFrameRate());
  }
}

void ShowRefusal(std::string_view reason) {
  const char* quiet = std::getenv(kNoMessageBoxVariable);
  if (quiet && *quiet) return;
  platform::ShowMessageBox("Rubbleline cannot start", reason);
}

}  // namespace app
