#include "app/game.h"

#include "app/options.h"
#include "engine/scene/scenes.h"
#include "platform/services.h"

namespace app {

std::unique_ptr<platform::Services> OpenServices(const Options& options) {
  const auto folder = options.dataFolder ? *options.dataFolder : platform::DefaultDataFolder();
  return std::make_unique<platform::Services>(folder, platform::LoadSettings(folder, options.settingsFile));
}

Game::Game(platform::Services& services, engine::Devices devices, const std::function<void()>& registerContent)
    : running(devices) {
  running.frameBegan.Add(this, [&services] { services.Poll(); });
  running.frameEnded.Add(this, [&services] { services.Commit(); });
  registerContent();
  engine::scenes::Load(0);
}

}  // namespace app
