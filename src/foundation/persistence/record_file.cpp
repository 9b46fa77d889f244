/*
 * Moves one record list's text between the caller and the data folder, with the cipher applied on
 * the way when the options ask for it. A read takes a text still waiting for the commit first,
 * then the text asset or the file. A write compares first, and has the old file parsed before it
 * is replaced. Failures of the file system end in the log, but a damaged file that cannot be moved
 * away stops the launch.
 */
#include "foundation/persistence/record_file.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/type_name.h"
#include "foundation/persistence/record_cipher.h"
#include "platform/services.h"

namespace BroventGames {
namespace {

const platform::DataFolder& Files() { return platform::Current().files; }

/// With dots between namespaces, since not every file system allows colons.
std::string FullName(const std::type_info& type) {
  std::string name = engine::TypeName(type);
  // Erasing one colon leaves the other at the same index, where the dot replaces it: "A::B"
  // becomes "A:B", then "A.B".
  for (auto at = name.find("::"); at != name.npos; at = name.find("::")) name.erase(at, 1).at(at) = '.';
  return name;
}

// Turns a `FileError` alone into false; other exceptions pass through to the caller.
bool Attempt(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const platform::FileError& error) {
    engine::log::Error(error.what());
    return false;
  }
}

}  // namespace

RecordFile::RecordFile(const std::type_info& type, RecordOptions wanted) : options(std::move(wanted)) {
  if (options.fileName.empty()) options.fileName = FullName(type);
  dataPath = options.fileName + ".json";
}

bool RecordFile::Exists() const { return Pending() || OnDisk(); }

bool RecordFile::OnDisk() const {
  try {
    if (Files().RestoreMissing(dataPath)) {
      engine::log::Warning(fmt::format("{} is missing; its previous version takes its place", dataPath));
    }
  } catch (const platform::FileError& error) {
    engine::log::Error(error.what());
  }
  return Files().Exists(dataPath);
}

const std::string* RecordFile::Pending() const {
  return options.withPreferences ? platform::Current().saving.Pending(dataPath) : nullptr;
}

void RecordFile::Delete() const {
  Attempt([&] { Files().Remove(dataPath); });
}

void RecordFile::Read(const Parser& parse) const {
  if (const std::string* text = Pending()) {
    ParseText(*text, options.encrypted, parse);
  } else if (!options.resources) {
    Attempt([&] { ReadFile(parse); });
  } else if (const auto asset = engine::resources::Load<engine::TextAsset>(options.fileName)) {
    ParseText(asset->text, options.encrypted, parse);
  }
}

bool RecordFile::Write(std::string_view json, const Parser& check) const {
  std::string text = options.encrypted ? DataManager::Encrypt(json) : std::string(json);
  if (options.withPreferences) {
    const std::string* pending = Pending();
    // A waiting text counts before the file. With A on disk and B waiting, a write of A must be
    // queued, or the commit would still store B.
    if (pending ? *pending != text : !Holds(text)) {
      // The callback holds a copy of this object, since it may run after the original is gone.
      platform::Current().saving.Put(dataPath, std::move(text), options.durability,
                                     [file = *this, check] { file.ReadFile(check); });
    }
    return true;
  }
  return Holds(text) || Attempt([&] {
           // Sets a damaged file aside before the replacement. If that throws, the line after it
           // is not reached and the old file stays.
           ReadFile(check);
           Files().ReplaceKeepingPrevious(dataPath, text, options.durability);
         });
}

void RecordFile::ParseText(std::string_view text, bool encrypted, const Parser& parse) {
  const std::string json = encrypted ? DataManager::Decrypt(text) : std::string(text);
  if (!json.empty()) parse(json);
}

void RecordFile::ReadFile(const Parser& parse) const {
  // Each round returns or sets the file aside. `OnDisk` then brings back the previous version for
  // the next round, and with none left the loop ends without a call of `parse`.
  while (OnDisk()) {
    try {
      const std::string text = Files().Read(dataPath);
      // The store never writes an empty file; it is what a power cut leaves of an unsynced one.
      platform::Require(!text.empty(), "it is empty");
      ParseText(text, options.encrypted, parse);
      return;
    } catch (const std::runtime_error& damage) {
      engine::log::Error(fmt::format("{} is damaged and is set aside: {}", dataPath, damage.what()));
    }
    try {
      Files().SetAside(dataPath);
    } catch (const platform::FileError& error) {
      // Going on would start the player afresh, and the next save would be lost as well.
      throw engine::LaunchError(fmt::format("{} can be neither read nor set aside ({}); move it out of {}",
                                            dataPath, error.what(), Files().Path().string()));
    }
  }
}

bool RecordFile::Holds(std::string_view text) const {
  try {
    return Files().Exists(dataPath) && Files().Read(dataPath) == text;
  } catch (const platform::FileError&) {
    // A file that cannot be read counts as different, so the write goes on.
    return false;
  }
}

}  // namespace BroventGames
