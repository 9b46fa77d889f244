/*
 * Collects file texts in memory and, at a commit, carries them and the preferences to disk as one
 * step. Attempt stages the pending files, installs them in turn and stores the preferences last; a
 * `FileError` on the way makes it try to undo the installs and leaves the pending texts for a
 * later attempt. Failures are kept in `failing`, from which Problem answers and which the next
 * success empties.
 */
#include "platform/data/saving.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/data/preferences.h"

namespace platform {
namespace {

/// Half a second at the usual frame rate.
constexpr int kCommitsBetweenAttempts = 30;

// A key in `failing` beside the files' names, for a failed room check that belongs to no one file.
constexpr std::string_view kFolder = "the data folder";
constexpr std::string_view kPreferences = "preferences.db";

SaveProblem ProblemOf(int code) {
  switch (code) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return SaveProblem::DeviceFull;
    case EROFS:
    case EACCES:
    case EPERM:
      return SaveProblem::ReadOnly;
    default:
      return SaveProblem::Other;
  }
}

}  // namespace

Saving::Saving(const DataFolder& folder, Preferences& preferences)
    : folder(folder), preferences(preferences) {
  try {
    folder.CheckRoom();
  } catch (const FileError& error) {
    Failed(kFolder, error);
  }
}

void Saving::Put(std::string name, std::string text, Durability durability, std::function<void()> prepare) {
  pending.insert_or_assign(std::move(name), Write{std::move(text), durability, std::move(prepare)});
}

// The pointer lasts until the next Put of that name or the commit that writes it.
const std::string* Saving::Pending(std::string_view name) const {
  const auto found = pending.find(name);
  return found == pending.end() ? nullptr : &found->second.text;
}

void Saving::Commit(bool now) {
  if (!now && commitsToWait > 0) {
    --commitsToWait;
    return;
  }
  // After a failure the next 30 calls just count down and the 31st tries; `now` skips the count.
  commitsToWait = Attempt() ? 0 : kCommitsBetweenAttempts;
}

std::optional<SaveProblem> Saving::Problem() const {
  if (failing.empty()) return std::nullopt;
  SaveProblem worst = SaveProblem::Other;
  // The enum's order ranks the problems, so a full device wins over a read-only one.
  for (const auto& [name, code] : failing) worst = std::min(worst, ProblemOf(code));
  return worst;
}

bool Saving::Attempt() {
  if (pending.empty() && !preferences.HasChanges()) {
    if (!failing.contains(kFolder)) return true;
    // Nothing else tells when room has come back.
    try {
      folder.CheckRoom();
    } catch (const FileError& error) {
      Failed(kFolder, error);
      return false;
    }
    Succeeded();
    return true;
  }

  // These views point at the keys in `pending`, so no entry may go until both lists are done with.
  std::vector<std::string_view> staged;
  std::vector<std::pair<std::string_view, bool>> installed;  // With whether there was an old file.
  std::string_view current = kPreferences;
  try {
    for (const auto& [name, write] : pending) {
      current = name;
      if (write.prepare) write.prepare();
      folder.Stage(name, write.text, write.durability);
      staged.push_back(name);
    }
    // The files go first, so that a death before the preferences leaves them ahead, which costs the
    // player nothing, and never behind.
    for (const std::string_view name : staged) {
      current = name;
      installed.emplace_back(name, folder.InstallKeepingPrevious(name));
    }
    current = kPreferences;
    preferences.Store();
  } catch (const FileError& error) {
    Failed(current, error);
    for (const std::string_view name : staged) folder.Discard(name);
    for (const auto& [name, hadOld] : installed) Uninstall(name, hadOld);
    return false;
  }
  for (const std::string_view name : staged) pending.erase(pending.find(name));
  Succeeded();
  return true;
}

void Saving::Uninstall(std::string_view name, bool hadOld) {
  try {
    folder.Uninstall(name, hadOld);
  } catch (const FileError& error) {
    // It stays ahead of the preferences, and is written again with them.
    Failed(name, error);
  }
}

// The first code is kept: a spell that starts with ENOSPC and goes on with EROFS still counts as
// DeviceFull.
void Saving::Failed(std::string_view name, const FileError& error) {
  if (failing.emplace(name, error.Code()).second) {
    engine::log::Error(fmt::format("{}; the progress waits in memory until it can be saved", error.what()));
  }
}

void Saving::Succeeded() {
  if (failing.empty()) return;
  failing.clear();
  engine::log::Info("The progress is saved again");
}

}  // namespace platform
