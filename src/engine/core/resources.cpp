/*
 * Maps paths to factories and keeps what they make. The first load of a path runs its factory, and
 * later loads share that asset. Registering a path again replaces its entry and forgets the kept
 * asset, though whoever holds it still has it.
 */
#include "engine/core/resources.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace engine::resources {
namespace {

struct Entry {
  std::string path;
  Factory factory;
  std::shared_ptr<Asset> asset;
};

// Being a `Global`, the registrations and kept assets end with the launch.
std::vector<Entry>& Entries() { return Global<std::vector<Entry>>(); }

// The pointer is good only until entries are added or removed.
Entry* Find(std::string_view path) {
  const auto found = std::ranges::find(Entries(), path, &Entry::path);
  return found == Entries().end() ? nullptr : &*found;
}

}  // namespace

void Add(std::string path, Factory factory) {
  Entry* entry = Find(path);
  (entry ? *entry : Entries().emplace_back()) = {std::move(path), std::move(factory)};
}

void Remove(std::string_view path) {
  std::erase_if(Entries(), [&](const Entry& entry) { return entry.path == path; });
}

std::shared_ptr<Asset> LoadAsset(std::string_view path) {
  const Entry* entry = Find(path);
  if (!entry) return nullptr;
  if (entry->asset) return entry->asset;
  // The factory may load or register other assets, which moves the entries.
  auto asset = Factory(entry->factory)();
  // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path becomes the
  // name.
  if (asset) asset->name = path.substr(path.rfind('/') + 1);
  return Find(path)->asset = asset;
}

std::vector<std::string> List(std::string_view folder) {
  // With the slash, `ui` matches `ui/a` and `ui/b/c` but not `uikit/a`.
  const std::string prefix = fmt::format("{}/", folder);
  std::vector<std::string> paths;
  for (const Entry& entry : Entries()) {
    if (entry.path.starts_with(prefix)) paths.push_back(entry.path);
  }
  return paths;
}

std::filesystem::path InstalledFile(const std::filesystem::path& relativePath) {
  static const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  auto path = programFolder / relativePath;
  if (!std::filesystem::exists(path)) {
    throw LaunchError(fmt::format("{} is missing; restore it and build again with ./run", path.string()));
  }
  return path;
}

}  // namespace engine::resources
