#pragma once

#include <functional>
#include <memory>

#include "engine/engine.h"

namespace platform {
class Services;
}

namespace app {

struct Options;

/// Locks the data folder and reads the settings that the options name. Throws `engine::LaunchError`.
std::unique_ptr<platform::Services> OpenServices(const Options& options);

/// One launch of the game: the engine, tied to the platform's services and filled with content.
class Game : public engine::Tracked {
 public:
  /// The services and devices must outlive it. The first scene that `registerContent` adds is built by the
  /// first frame.
  Game(platform::Services& services, engine::Devices devices, const std::function<void()>& registerContent);

  /// Throws `engine::LaunchError` when an installed file turns out to be missing or damaged.
  void RunFrame() { running.RunFrame(); }

 private:
  engine::Engine running;
};

}  // namespace app
