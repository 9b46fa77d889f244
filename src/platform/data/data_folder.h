#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class FileError : public std::runtime_error {
 public:
  explicit FileError(const std::string& message, int code = 0) : std::runtime_error(message), code(code) {}

  int Code() const { return code; }  ///< The system's `errno`, or 0 when it is not the system's own.

 private:
  int code;
};

/// A file that is there but is not one to read: a folder, a device, or one larger than its reader takes.
class UnfitFileError : public FileError {
 public:
  using FileError::FileError;
};

inline constexpr std::size_t kAnySize = std::numeric_limits<std::size_t>::max();

/// The whole of a regular file, read no further than `largest` bytes and a little. Throws `FileError`, or
/// `UnfitFileError` for a folder, a device or a file larger than that.
std::string ReadWholeFile(const std::filesystem::path& path, std::size_t largest = kAnySize);

inline constexpr std::string_view kMissingFile = "is missing";

/// What is wrong with reading `path` as a file, such as `kMissingFile` or "is a folder, not a file"; nothing
/// for a regular one.
std::optional<std::string> WhyNotAFile(const std::filesystem::path& path);

/// Such as "64 KiB", for messages about a limit.
std::string DescribeSize(std::size_t bytes);

/// The platform's own place for this user's game data. Throws `LaunchError` when there is none.
std::filesystem::path DefaultDataFolder();

enum class Durability {
  Synced,    ///< On the disk before it takes the old file's place: survives a power cut, but is slow.
  Unsynced,  ///< Survives the death of the process.
};

/// The folder that holds all that the game stores, locked for as long as this lives. Names are those of
/// files in it. What fails throws `FileError` and leaves the old data as it was.
class DataFolder {
 public:
  /// Creates it when it is missing. A folder that cannot be written is used as it stands, since the game
  /// can still show what it holds. Throws `LaunchError` when it cannot be made or another game holds it.
  explicit DataFolder(std::filesystem::path folder);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path& Path() const { return folder; }

  bool Exists(std::string_view name) const;
  std::string Read(std::string_view name) const;

  /// At every moment the file holds either the old text or the new one.
  void Replace(std::string_view name, std::string_view text, Durability durability) const;

  /// The same, and the old text stays as the file's previous version, NAME.previous.
  void ReplaceKeepingPrevious(std::string_view name, std::string_view text, Durability durability) const;

  /// The first half of a replacement: writes the new text beside the file, as NAME.tmp.
  void Stage(std::string_view name, std::string_view text, Durability durability) const;

  /// The second half: the staged text takes the file's place, and the old one becomes its previous version.
  /// True when there was an old one.
  bool InstallKeepingPrevious(std::string_view name) const;

  /// Undoes the last installation: the previous version takes the file's place again, or, where there was
  /// no old file, the file goes.
  void Uninstall(std::string_view name, bool hadOld) const;

  /// Forgets a staged text. Never throws.
  void Discard(std::string_view name) const noexcept;

  /// Where the file is missing but its previous version is there, brings a copy of that back. True when it
  /// did so.
  bool RestoreMissing(std::string_view name) const;

  /// Throws when the folder has no room for a few writes, or cannot be written at all.
  void CheckRoom() const;

  /// For a file that is changed in place, and whose owner keeps the previous version.
  void ReplacePrevious(std::string_view name, std::string_view text) const;
  bool HasPrevious(std::string_view name) const;

  /// Adds to a log. One that would outgrow `limit` bytes becomes the previous version first.
  void Append(std::string_view name, std::string_view text, std::size_t limit) const;

  /// Keeps a damaged file as NAME.damaged-N, which nothing overwrites. Its previous version, if there is
  /// one, takes its place.
  void SetAside(std::string_view name) const;

  /// Deletes the file and its previous version, where they exist.
  void Remove(std::string_view name) const;

 private:
  std::filesystem::path folder;
  int lock = -1;
};

}  // namespace platform
