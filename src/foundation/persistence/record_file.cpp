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
  for (auto at = name.find("::"); at != name.npos; at = name.find("::")) name.erase(at, 1).at(at) = '.';
  return name;
}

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

bool RecordFile::Exists() const { return Files().Exists(dataPath); }

void RecordFile::Delete() const {
  Attempt([&] { Files().Remove(dataPath); });
}

void RecordFile::Read(const Parser& parse) const {
  if (!options.resources) {
    Attempt([&] { ReadFile(parse); });
  } else if (const auto asset = engine::resources::Load<engine::TextAsset>(options.fileName)) {
    ParseText(asset->text, options.encrypted, parse);
  }
}

bool RecordFile::Write(std::string_view json, const Parser& check) const {
  const std::string text = options.encrypted ? DataManager::Encrypt(json) : std::string(json);
  return Holds(text) || Attempt([&] {
           ReadFile(check);
           Files().ReplaceKeepingPrevious(dataPath, text, options.durability);
         });
}

void RecordFile::ParseText(std::string_view text, bool encrypted, const Parser& parse) {
  const std::string json = encrypted ? DataManager::Decrypt(text) : std::string(text);
  if (!json.empty()) parse(json);
}

void RecordFile::ReadFile(const Parser& parse) const {
  while (Exists()) {
    try {
      const std::string text = Files().Read(dataPath);
      // The store never writes an empty file; it is what a power cut leaves of an unsynced one.
      platform::Require(!text.empty(), "it is empty");
      ParseText(text, options.encrypted, parse);
      return;
    } catch (const std::runtime_error& damage) {
      engine::log::Error(fmt::format("{} is damaged and is set aside: {}", dataPath, damage.what()));
    }
    Files().SetAside(dataPath);
  }
}

bool RecordFile::Holds(std::string_view text) const {
  try {
    return Exists() && Files().Read(dataPath) == text;
  } catch (const platform::FileError&) {
    return false;
  }
}

}  // namespace BroventGames
