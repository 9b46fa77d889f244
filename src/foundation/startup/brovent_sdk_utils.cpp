/*
 * Passes file names on to the platform's file store and turns its FileError into a log entry, so
 * that reading or saving the cache can fail without ending start-up.
 */
#include "foundation/startup/brovent_sdk_utils.h"

#include "engine/core/log.h"
#include "platform/services.h"

namespace BroventGames::BroventSDKUtils {

bool IsFileExists(std::string_view filename) { return platform::Current().files.Exists(filename); }

std::optional<std::string> ReadFile(std::string_view filename) {
  try {
    return platform::Current().files.Read(filename);
  } catch (const platform::FileError& error) {
    engine::log::Error(error.what());
    // BroventGamesCore treats this like a missing cache and goes on to the fetch.
    return std::nullopt;
  }
}

void SaveFile(std::string_view filename, std::string_view text) {
  try {
    platform::Current().files.Replace(filename, text, platform::Durability::Synced);
  } catch (const platform::FileError& error) {
    engine::log::Error(error.what());
  }
}

}  // namespace BroventGames::BroventSDKUtils
