/*
 * Serves preferences from a map in memory and writes the changed keys to a store file when Store
 * or Commit is called. Loading falls back from a damaged store to its previous version and then to
 * none. The store's image becomes the new previous version after loading and again at destruction,
 * provided the store is open and the last attempt to save did not fail.
 */
#include "platform/data/preferences.h"

#include <cerrno>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/data/preferences_file.h"

namespace platform {
namespace {

constexpr std::string_view kFileName = "preferences.db";
constexpr std::string_view kLogName = "preferences.db-wal";

template <class T>
const T* Find(const PreferenceMap& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

Preferences::Preferences(const DataFolder& folder) : folder(folder) {
  try {
    Load();
  } catch (const FileError& error) {
    throw engine::LaunchError(fmt::format("{}; check {}, or name another data folder with --data-dir",
                                          error.what(), (folder.Path() / kFileName).string()));
  }
  KeepAsPrevious();
}

Preferences::~Preferences() { KeepAsPrevious(); }

void Preferences::Load() {
  if (!folder.Exists(kFileName) && folder.Exists(kLogName)) {
    // A log is no use without its store, and would damage another one.
    folder.SetAside(kLogName);
  }
  if (folder.RestoreMissing(kFileName)) {
    engine::log::Warning(fmt::format("{} is missing; its previous version takes its place", kFileName));
  }
  // Each damaged store uses up one candidate, so the loop ends. The first is set aside and the
  // previous version takes its name; if that is damaged too, it is set aside with nothing to
  // follow, and the game starts with no values.
  while (folder.Exists(kFileName)) {
    try {
      if (std::error_code unknown; std::filesystem::file_size(folder.Path() / kFileName, unknown) == 0) {
        // Without a previous version this is a store whose making broke off.
        if (!folder.HasPrevious(kFileName)) return;
        throw DamagedPreferences("The preferences are empty");
      }
      values = File().Load();
      return;
    } catch (const DamagedPreferences& damage) {
      engine::log::Error(fmt::format("{}; {} is set aside", damage.what(), kFileName));
      // Closes the damaged store, so that the next File() opens whatever then bears the name.
      file.reset();
      if (folder.Exists(kLogName)) folder.SetAside(kLogName);
      folder.SetAside(kFileName);
    } catch (const FileError& error) {
      if (error.Code() != EROFS && error.Code() != EACCES && error.Code() != EPERM) throw;
      // The game shows what the store holds and cannot save; the first commit that can opens it anew.
      file.reset();
      values = PreferencesFile::LoadReadOnly(folder.Path() / kFileName);
      return;
    }
  }
}

PreferencesFile& Preferences::File() {
  if (!file) file = std::make_unique<PreferencesFile>(folder.Path() / kFileName);
  return *file;
}

void Preferences::KeepAsPrevious() {
  // With no store open there is no image to take. After a failed save the older previous version
  // is left as it is.
  if (!file || failing) return;
  try {
    folder.ReplacePrevious(kFileName, file->Image());
  } catch (const FileError& error) {
    engine::log::Error(error.what());
  }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(values, key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(values, key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(values, key);
  return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::Set(std::string_view key, PreferenceValue value) {
  const auto found = values.find(key);
  if (found == values.end()) {
    values.emplace(key, std::move(value));
  } else if (found->second != value) {
    found->second = std::move(value);
  } else {
    return;
  }
  if (!changedKeys.contains(key)) changedKeys.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
  // The key is now among the changed ones but has no value, which is how Store passes on a
  // deletion.
  if (values.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

void Preferences::Commit() {
  // Taken first, because Store sets the flag before it tries. A success clears it, so a later
  // failure is logged again.
  const bool wasFailing = failing;
  try {
    Store();
  } catch (const FileError& error) {
    // It is tried again every frame; one line is enough.
    if (!wasFailing) engine::log::Error(error.what());
  }
}

void Preferences::Store() {
  if (changedKeys.empty()) return;
  // Set ahead of the attempt, so that an exception from opening or storing leaves it set, with the
  // changed keys still waiting for the next call.
  failing = true;
  File().Store(changedKeys, values);
  changedKeys.clear();
  failing = false;
}

}  // namespace platform
