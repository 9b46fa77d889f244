/*
 * Opens the platform's services from the launch options and ties an engine to them. The settings
 * are loaded and checked before the services are built from them, and the frame handlers are in
 * place before the content is registered.
 */
#include "app/game.h"

#include <fmt/format.h>

#include "app/options.h"
#include "engine/scene/scenes.h"
#include "foundation/state/enums.h"
#include "platform/services.h"

namespace app {
namespace {

/// The platform reads the names but does not know the game's feature states.
void CheckEntitlements(const platform::Settings& settings) {
  for (const std::string& name : settings.entitlements) {
    if (engine::EnumFromName<ShopItemType>(name)) continue;
    std::vector<std::string_view> known;
    // The refusal lists the valid names, so that a misspelt one can be corrected from the message
    // alone.
    for (const auto& member : engine::kEnumMembers<ShopItemType>) known.push_back(member.name);
    throw engine::LaunchError(fmt::format("The settings name the unknown entitlement {:?}; choose among {}",
                                          name, fmt::join(known, ", ")));
  }
}

}  // namespace

std::unique_ptr<platform::Services> OpenServices(const Options& options) {
  const auto folder = options.dataFolder ? *options.dataFolder : platform::DefaultDataFolder();
  platform::Settings settings = platform::LoadSettings(folder, options.settingsFile);
  CheckEntitlements(settings);
  return std::make_unique<platform::Services>(folder, std::move(settings));
}

Game::Game(platform::Services& services, engine::Devices devices,
           const std::function<void()>& registerContent)
    : running(devices) {
  running.frameBegan.Add(this, [&services] { services.Poll(); });
  running.frameEnded.Add(this, [&services] { services.Commit(); });
  registerContent();
  // Comes after the registration, since scene 0 is one that the content adds.
  engine::scenes::Load(0);
}

}  // namespace app
