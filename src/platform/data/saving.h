#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/data_folder.h"

namespace platform {

class Preferences;

/// Why the game cannot store its progress at present.
enum class SaveProblem {
  DeviceFull,
  ReadOnly,
  Other,
};

/// Stores what each frame changed: the record files given to it and the preferences, all of them or none,
/// so that what one act changed (the money paid and the wagon bought) is never kept in half. The new files
/// are written beside the old ones first and then take their places, and the preferences are committed
/// last; should that fail, the files go back to their previous versions. While saving fails everything
/// waits in memory, is tried again twice a second, and each file's spell of failures is logged once.
class Saving {
 public:
  /// Tries the folder at once, so that a launch on a full or read-only one is told. Both outlive this.
  Saving(const DataFolder& folder, Preferences& preferences);

  /// What the file is to hold from the next commit on. `prepare` runs first, at every attempt.
  void Put(std::string name, std::string text, Durability durability, std::function<void()> prepare = {});

  /// What the file is to hold, while that has yet to be written.
  const std::string* Pending(std::string_view name) const;

  /// Once a frame. After a failure it waits before it tries again, unless `now`.
  void Commit(bool now = false);

  /// Nothing while the last attempt succeeded.
  std::optional<SaveProblem> Problem() const;

 private:
  struct Write {
    std::string text;
    Durability durability;
    std::function<void()> prepare;
  };

  /// False when anything failed.
  bool Attempt();
  void Uninstall(std::string_view name, bool hadOld);
  void Failed(std::string_view name, const FileError& error);
  void Succeeded();

  const DataFolder& folder;
  Preferences& preferences;
  std::map<std::string, Write, std::less<>> pending;
  std::map<std::string, int, std::less<>> failing;  ///< By file, the code of the spell's first failure.
  int commitsToWait = 0;
};

}  // namespace platform
