#include "platform/settings.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace platform {
namespace {

constexpr std::size_t kCipherKeySize = 8;

bool IsEmptyOrHttps(std::string_view url) { return url.empty() || url.starts_with("https://"); }

}  // namespace

void Settings::Validate() const {
  Require(IsEmptyOrHttps(timeServerUrl), "timeServerUrl must begin with https://");
  Require(IsEmptyOrHttps(remoteConfigUrl), "remoteConfigUrl must begin with https://");
  Require(remoteConfigFile.empty() || remoteConfigUrl.empty(),
          "remoteConfigFile and remoteConfigUrl exclude each other");
  Require(cipherKey.size() == kCipherKeySize, "cipherKey must be 8 bytes long");
  Require(!recordPassphrase.empty(), "recordPassphrase must not be empty");
}

Settings LoadSettings(const std::filesystem::path& dataFolder,
                      const std::optional<std::filesystem::path>& file) {
  const std::filesystem::path path = file.value_or(dataFolder / "settings.json");
  std::error_code ignored;
  if (!file && !std::filesystem::exists(path, ignored)) return {};

  auto settings = LoadAuthoredFile<Settings>(path);
  for (std::string* name : {&settings.caFile, &settings.remoteConfigFile}) {
    if (!name->empty()) *name = path.parent_path() / *name;
  }
  // Without its root no server would be trusted, and the game would seem to be offline for ever.
  if (!settings.caFile.empty() && !std::filesystem::is_regular_file(settings.caFile, ignored)) {
    throw engine::LaunchError(
        fmt::format("{}: caFile: {} is missing; correct it and start again", path.string(), settings.caFile));
  }
  return settings;
}

}  // namespace platform
