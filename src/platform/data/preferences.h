#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class DataFolder;
class PreferencesFile;

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// Small values by key that last across launches. A change is visible at once and stored by `Commit`.
/// A key that is missing, or holds another type, reads as the fallback.
class Preferences {
 public:
  /// A damaged or missing store gives way to its previous version, which is the one of the last launch or
  /// quit; only where there is none does a new one begin. Throws `LaunchError` when a store is there but
  /// cannot be opened. The folder outlives this.
  explicit Preferences(const DataFolder& folder);
  ~Preferences();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const { return values.contains(key); }
  void DeleteKey(std::string_view key);

  const PreferenceMap& All() const { return values; }

  /// Stores all changes as one transaction; without any it does nothing. After a failure, which is logged,
  /// the old data stands and the changes wait for the next call.
  void Commit();

  /// The same, but a failure throws `FileError` and is not logged.
  void Store();

  bool HasChanges() const { return !changedKeys.empty(); }

 private:
  void Set(std::string_view key, PreferenceValue value);
  void Load();
  void KeepAsPrevious();

  /// A new store is made by the first commit that can, so that the game starts on a full disk.
  PreferencesFile& File();

  const DataFolder& folder;
  std::unique_ptr<PreferencesFile> file;
  PreferenceMap values;
  std::set<std::string, std::less<>> changedKeys;
  bool failing = false;
};

}  // namespace platform
