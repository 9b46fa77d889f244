#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/record.h"

namespace platform {

/// The content of settings.json. An empty address or file name chooses the embedded service.
struct Settings {
  PLATFORM_FIELDS((std::string, timeServerUrl),              // Answers a GET with a "date" header.
                  (std::string, caFile),                     // Roots to trust beside the system's.
                  (std::string, remoteConfigFile),           // A flat JSON object of key to text,
                  (std::string, remoteConfigUrl),            // or the address of one.
                  (std::vector<std::string>, entitlements),  // Names of the feature states that are on.
                  (std::string, cipherKey, "Rubble42"),      // Eight bytes, for the text cipher.
                  (std::string, recordPassphrase, "whistlestop"));

  void Validate() const;
};

/// Reads `file`, or else the data folder's settings.json, which may be missing. File names in it count from
/// its own folder. Throws `LaunchError`.
Settings LoadSettings(const std::filesystem::path& dataFolder,
                      const std::optional<std::filesystem::path>& file = {});

}  // namespace platform
