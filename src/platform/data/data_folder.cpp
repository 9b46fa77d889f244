/*
 * Stores the game's files in one locked folder and replaces a file by writing the new text beside
 * it, then renaming that over the old name, which POSIX does in one step. InstallKeepingPrevious
 * needs a Stage of the same name before it, and Uninstall needs the flag it returned, with no
 * other installation in between. Fail turns a failed system call into a FileError with its errno,
 * which the DataFolder constructor passes on as a LaunchError. The lock's descriptor stays open
 * for the object's whole life, since closing it gives up the lock.
 */
#include "platform/data/data_folder.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLockName = "lock";

constexpr std::string_view kRoomCheckName = "room-check";

/// As much as a save and its neighbours take, so that a disk on which it fits has room to go on with.
constexpr std::size_t kRoomToGoOn = 64 * 1024;

// The default reads errno at the moment of the call, so nothing that could change it may run after
// the failed system call. Where something must, as with close in OpenLock, the code is saved first
// and passed in.
[[noreturn]] void Fail(std::string_view action, const fs::path& path, int code = errno) {
  throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), std::strerror(code)), code);
}

std::optional<std::string> NotAFile(mode_t mode) {
  if (S_ISREG(mode)) return std::nullopt;
  if (S_ISDIR(mode)) return "is a folder, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
  return "is not a regular file";
}

[[noreturn]] void FailAsTooLarge(const fs::path& path, std::size_t largest) {
  throw UnfitFileError(fmt::format("{} is larger than {}", path.string(), DescribeSize(largest)));
}

class OpenFile {
 public:
  OpenFile(fs::path file, int flags)
      : path(std::move(file)), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    if (descriptor < 0) Fail("open", path);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor >= 0) close(descriptor);
  }

  /// Refuses what is not a regular file before reading, since a device or a pipe may have no end.
  std::string ReadAll(std::size_t largest) const {
    struct stat status {};
    // Asks the open descriptor rather than the path, so that what is checked is what is read, even
    // if the name has since been given to another file.
    if (fstat(descriptor, &status) != 0) Fail("read", path);
    if (const auto problem = NotAFile(status.st_mode)) throw UnfitFileError(path.string() + ' ' + *problem);
    if (static_cast<std::uintmax_t>(status.st_size) > largest) FailAsTooLarge(path, largest);
    std::string text;
    std::array<char, 16 * 1024> chunk;
    // A count of 0 is the end of the file, and -1 with EINTR just tries again. The size check
    // after each chunk keeps the excess to one chunk: with a limit of 65536 the text reaches at
    // most 81920 bytes before it is refused.
    while (const ssize_t count = read(descriptor, chunk.data(), chunk.size())) {
      if (count < 0 && errno != EINTR) Fail("read", path);
      if (count > 0) text.append(chunk.data(), count);
      // It may still be growing.
      if (text.size() > largest) FailAsTooLarge(path, largest);
    }
    return text;
  }

  void Write(std::string_view text, Durability durability) const {
    while (!text.empty()) {
      const ssize_t count = write(descriptor, text.data(), text.size());
      if (count < 0 && errno != EINTR) Fail("write", path);
      // The system may take only part of the text: if it takes 4 of 10 bytes, the next round
      // writes the other 6.
      if (count > 0) text.remove_prefix(count);
    }
    if (durability == Durability::Synced && fsync(descriptor) != 0) Fail("sync", path);
  }

 private:
  // Must stay declared before the descriptor, whose initializer opens this path; members are
  // initialized in order of declaration.
  fs::path path;
  int descriptor;
};

fs::path Suffixed(fs::path path, std::string_view suffix) { return path += suffix; }
fs::path Previous(const fs::path& path) { return Suffixed(path, ".previous"); }

bool IsThere(const fs::path& path) { return access(path.c_str(), F_OK) == 0; }

void Rename(const fs::path& from, const fs::path& to) {
  if (rename(from.c_str(), to.c_str()) != 0) Fail("replace", to);
}

void Delete(const fs::path& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

/// Gives the file's content a second name, by copying where the file system has no hard links.
void Duplicate(const fs::path& from, const fs::path& to) {
  // Neither the link nor the copy overwrites, so the target name must be free.
  // InstallKeepingPrevious deletes it first, and SetAside looks for an unused one.
  if (link(from.c_str(), to.c_str()) == 0) return;
  std::error_code error;
  if (!fs::copy_file(from, to, error)) Fail("keep a copy of", from, error.value());
}

fs::path Temporary(const fs::path& path) { return Suffixed(path, ".tmp"); }

fs::path WriteTemporary(const fs::path& path, std::string_view text, Durability durability) {
  fs::path temporary = Temporary(path);
  try {
    // Truncating makes a temporary file left by a crash harmless. The descriptor is closed at the
    // end of this statement, before a caller renames the file.
    OpenFile(temporary, O_WRONLY | O_CREAT | O_TRUNC).Write(text, durability);
  } catch (const FileError&) {
    // What was written of it would only take room.
    unlink(temporary.c_str());
    throw;
  }
  return temporary;
}

/// The lock, or -1 where the folder cannot be written and the lock file is missing: then no game can change
/// it either.
int OpenLock(const fs::path& path) {
  int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0 && (errno == EROFS || errno == EACCES)) {
    // A lock can be taken on a descriptor that is open for reading only, so a folder that cannot
    // be written is still guarded if it has a lock file.
    descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOENT) return -1;
  }
  if (descriptor < 0) Fail("open", path);
  // The system drops this lock when the process ends, however it ends, so a lock file left behind
  // by a crash keeps nobody out.
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return descriptor;
  const int code = errno;
  close(descriptor);
  if (code != EWOULDBLOCK) Fail("lock", path, code);
  throw engine::LaunchError(
      fmt::format("Another running game uses the data folder {}; close it, or name another with --data-dir",
                  path.parent_path().string()));
}

}  // namespace

std::string ReadWholeFile(const fs::path& path, std::size_t largest) {
  // Not blocking, so that a pipe without a writer is refused rather than waited for.
  return OpenFile(path, O_RDONLY | O_NONBLOCK).ReadAll(largest);
}

std::optional<std::string> WhyNotAFile(const fs::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) return NotAFile(status.st_mode);
  // ENOTDIR means that a parent in the path is itself a file, so nothing can exist at the path.
  if (errno == ENOENT || errno == ENOTDIR) return std::string(kMissingFile);
  return fmt::format("cannot be read: {}", std::strerror(errno));
}

std::string DescribeSize(std::size_t bytes) {
  constexpr std::size_t kKibibyte = 1024;
  // Only whole multiples are shortened: 65536 gives "64 KiB", but 1536 gives "1536 bytes".
  if (bytes % kKibibyte != 0) return fmt::format("{} bytes", bytes);
  return fmt::format("{} KiB", bytes / kKibibyte);
}

fs::path DefaultDataFolder() {
  const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", "Rubbleline"), SDL_free);
  if (!path) {
    throw engine::LaunchError(
        fmt::format("There is no data folder for this user ({}); name one with --data-dir", SDL_GetError()));
  }
  return path.get();
}

DataFolder::DataFolder(fs::path path) : folder(std::move(path)) {
  try {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Fail("create", folder, error.value());
    lock = OpenLock(folder / kLockName);
  } catch (const FileError& error) {
    throw engine::LaunchError(fmt::format("{}; name a writable data folder with --data-dir", error.what()));
  }
}

DataFolder::~DataFolder() {
  if (lock >= 0) close(lock);
}

bool DataFolder::Exists(std::string_view name) const { return IsThere(folder / name); }

std::string DataFolder::Read(std::string_view name) const { return ReadWholeFile(folder / name); }

void DataFolder::Replace(std::string_view name, std::string_view text, Durability durability) const {
  Rename(WriteTemporary(folder / name, text, durability), folder / name);
}

void DataFolder::ReplaceKeepingPrevious(std::string_view name, std::string_view text,
                                        Durability durability) const {
  Stage(name, text, durability);
  InstallKeepingPrevious(name);
}

void DataFolder::Stage(std::string_view name, std::string_view text, Durability durability) const {
  WriteTemporary(folder / name, text, durability);
}

bool DataFolder::InstallKeepingPrevious(std::string_view name) const {
  const fs::path path = folder / name;
  const bool hadOld = IsThere(path);
  if (hadOld) {
    // Duplicate needs the name free. Until the rename below, the file and its previous version may
    // be one content under two names; the rename moves only the file's name to the new text, so
    // the previous version keeps the old. The file itself is there throughout.
    Delete(Previous(path));
    Duplicate(path, Previous(path));
  }
  Rename(Temporary(path), path);
  return hadOld;
}

void DataFolder::Uninstall(std::string_view name, bool hadOld) const {
  const fs::path path = folder / name;
  if (hadOld) {
    // This uses up the previous version, and the one before it was deleted by the installation, so
    // there is only one step back.
    Rename(Previous(path), path);
  } else {
    Delete(path);
  }
}

void DataFolder::Discard(std::string_view name) const noexcept { unlink(Temporary(folder / name).c_str()); }

bool DataFolder::RestoreMissing(std::string_view name) const {
  const fs::path path = folder / name;
  if (IsThere(path) || !IsThere(Previous(path))) return false;
  // A copy of its own, since a file that is changed in place would change the previous version with it.
  Replace(name, ReadWholeFile(Previous(path)), Durability::Synced);
  return true;
}

void DataFolder::CheckRoom() const {
  const fs::path path = folder / kRoomCheckName;
  WriteTemporary(path, std::string(kRoomToGoOn, '\0'), Durability::Unsynced);
  Delete(Temporary(path));
}

void DataFolder::ReplacePrevious(std::string_view name, std::string_view text) const {
  // The text passes through NAME.previous.tmp, so a text staged as NAME.tmp is left alone.
  Replace(Previous(name).string(), text, Durability::Unsynced);
}

bool DataFolder::HasPrevious(std::string_view name) const { return IsThere(Previous(folder / name)); }

void DataFolder::Append(std::string_view name, std::string_view text, std::size_t limit) const {
  const fs::path path = folder / name;
  std::error_code missing;
  const auto size = fs::file_size(path, missing);
  // With a limit of 1000, a log of 990 bytes and a text of 20, the log moves aside and a new one
  // starts with the 20 bytes. The rename overwrites an older previous version. A missing log sets
  // the error code and is created by the open below.
  if (!missing && size + text.size() > limit) Rename(path, Previous(path));
  OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).Write(text, Durability::Unsynced);
}

void DataFolder::SetAside(std::string_view name) const {
  const fs::path path = folder / name;
  fs::path aside;
  for (int number = 1; aside.empty() || IsThere(aside); ++number) {
    aside = Suffixed(path, fmt::format(".damaged-{}", number));
  }
  if (IsThere(Previous(path))) {
    // Were the name ever without a file, a crash at that moment would look like a new player.
    Duplicate(path, aside);
    Rename(Previous(path), path);
  } else {
    Rename(path, aside);
  }
}

void DataFolder::Remove(std::string_view name) const {
  // The previous version goes first. In the other order, a crash in between would leave it alone
  // in the folder, and RestoreMissing would bring the removed file back.
  Delete(Previous(folder / name));
  Delete(folder / name);
}

}  // namespace platform
