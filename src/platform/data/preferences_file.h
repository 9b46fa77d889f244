#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/data/data_folder.h"
#include "platform/data/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// The database does not hold what it should, and trying again will not help.
class DamagedPreferences : public FileError {
 public:
  using FileError::FileError;
};

/// The database behind `Preferences`. What fails throws `FileError`.
class PreferencesFile {
 public:
  explicit PreferencesFile(const std::filesystem::path& path);

 private:
  struct ReadOnly {};
  PreferencesFile(const std::filesystem::path& path, ReadOnly);

 public:
  PreferenceMap Load();

  /// What a store holds that cannot be opened for writing, as in a read-only folder. Its log is not read.
  static PreferenceMap LoadReadOnly(const std::filesystem::path& path);

  /// The bytes of a file that holds all that has been stored.
  std::string Image();

  /// In one transaction. A key without a value is deleted.
  void Store(const std::set<std::string, std::less<>>& keys, const PreferenceMap& values);

 private:
  struct Close {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Close>;

  Statement Prepare(const char* sql);

  /// True when it has stopped at a row; otherwise the statement is ready for its next use.
  bool Step(const Statement& statement);
  void Check(int result);

  std::unique_ptr<sqlite3, Close> database;
  Statement begin;
  Statement put;
  Statement erase;
  Statement commit;
};

}  // namespace platform
