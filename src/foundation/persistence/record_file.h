#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/data/data_folder.h"

namespace BroventGames {

/// Which file an operation of `DataManager` works on, and how. The default is the record type's own plain
/// file in the data folder.
struct RecordOptions {
  std::string fileName;    ///< Without ".json". Empty for the record type's full name.
  bool resources = false;  ///< The text asset of that name in place of the file; it cannot be changed.
  bool encrypted = false;
  platform::Durability durability = platform::Durability::Synced;

  /// Written at the end of the frame, together with the preferences: both or neither (see
  /// `platform::Saving`). Until then, and while that fails, reads give the new records.
  bool withPreferences = false;
};

/// The part of the record store that needs no record type. It logs what fails in the file system.
class RecordFile {
 public:
  /// Takes a plain text that is not empty; throws `platform::JsonError` when that is no list of records.
  using Parser = std::function<void(std::string_view json)>;

  RecordFile(const std::type_info& type, RecordOptions options);

  /// A file that is missing while its previous version is there is first brought back from that.
  bool Exists() const;
  void Delete() const;

  /// Gives the stored text to `parse`, when there is any. A file that it refuses is set aside, and the
  /// previous version is tried; one that can be neither read nor set aside throws `engine::LaunchError`. A
  /// refused text asset is an author's mistake, and the error reaches the caller.
  void Read(const Parser& parse) const;

  /// False after a failure, which leaves the old file. That is given to `check` first, so that a damaged
  /// one is neither overwritten nor kept as the previous version. An unchanged text is not written again.
  /// With `withPreferences` it only waits for the commit, and is true.
  bool Write(std::string_view json, const Parser& check) const;

  /// Deciphers where asked, and skips an empty text.
  static void ParseText(std::string_view text, bool encrypted, const Parser& parse);

 private:
  void ReadFile(const Parser& parse) const;
  bool OnDisk() const;
  const std::string* Pending() const;
  bool Holds(std::string_view text) const;

  RecordOptions options;
  std::string dataPath;  ///< Within the data folder.
};

}  // namespace BroventGames
