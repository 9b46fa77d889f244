#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// Authored data that is reached by a resource path and lives as long as the engine.
class Asset : public Tracked {
 public:
  std::string name;  ///< The last segment of its path.
};

struct TextAsset final : Asset {
  std::string text;
};

namespace resources {

/// Makes the asset when it is first asked for.
using Factory = std::function<std::shared_ptr<Asset>()>;

/// Registers an asset under a path such as "Levels/Level 3", in place of an earlier one of that path.
void Add(std::string path, Factory factory);
void Remove(std::string_view path);

std::shared_ptr<Asset> LoadAsset(std::string_view path);

/// The paths below a folder, in the order of their registration. Nothing is loaded.
std::vector<std::string> List(std::string_view folder);

/// Null when the path has no asset, or one of another type.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  return std::dynamic_pointer_cast<T>(LoadAsset(path));
}

/// Every `T` below a folder, in the order of their registration.
template <class T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
  std::vector<std::shared_ptr<T>> assets;
  for (const std::string& path : List(folder)) {
    if (auto asset = Load<T>(path)) assets.push_back(std::move(asset));
  }
  return assets;
}

/// A file or folder that is installed beside the program, such as "fonts/text.ttf" or "assets/levels".
/// Throws `LaunchError` when it is missing.
std::filesystem::path InstalledFile(const std::filesystem::path& relativePath);

}  // namespace resources
}  // namespace engine
