#include "platform/settings.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/data/data_folder.h"
#include "platform/online/https.h"

namespace platform {
namespace {

constexpr std::size_t kCipherKeySize = 8;
/// A handful of keys take a few hundred bytes.
constexpr std::size_t kLargestSettingsFile = 64 * 1024;

void RequireAddress(std::string_view key, std::string_view url) {
  if (url.empty()) return;
  if (const auto problem = WhyNotAnHttpsAddress(url)) Require(false, fmt::format("{} {}", key, *problem));
}

/// A file that the settings name, which must be one to read if it is there at all.
void RequireFile(const std::filesystem::path& settings, std::string_view key, const std::string& file,
                 bool mayBeMissing) {
  if (file.empty()) return;
  const auto problem = WhyNotAFile(file);
  if (!problem || (mayBeMissing && *problem == kMissingFile)) return;
  throw engine::LaunchError(
      fmt::format("{}: {}: {} {}; correct it and start again", settings.string(), key, file, *problem));
}

}  // namespace

void Settings::Validate() const {
  RequireAddress("timeServerUrl", timeServerUrl);
  RequireAddress("remoteConfigUrl", remoteConfigUrl);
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

  auto settings = LoadAuthoredFile<Settings>(path, kLargestSettingsFile);
  for (std::string* name : {&settings.caFile, &settings.remoteConfigFile}) {
    if (!name->empty()) *name = path.parent_path() / *name;
  }
  // Without its root no server would be trusted, and the game would seem to be offline for ever.
  RequireFile(path, "caFile", settings.caFile, false);
  // One that is missing is a service that does not answer, but a device would be read for ever.
  RequireFile(path, "remoteConfigFile", settings.remoteConfigFile, true);
  return settings;
}

}  // namespace platform
