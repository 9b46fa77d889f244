/*
 * Loads the themes on first use into one global object and hands out a reference to it, with
 * checks that a theme's lists are filled and its palette names exist.
 */
#include "content/town/theme.h"

#include "engine/core/global.h"

namespace content::town {

void Theme::Validate() const {
  platform::Require(!foliage.empty() && !plants.empty() && !palettes.empty(),
                    "foliage, plants and palettes must not be empty");
}

void ThemeFile::Validate() const {
  for (const auto& [name, theme] : themes) {
    for (const std::string& palette : theme.palettes) {
      platform::Require(palettes.contains(palette), name + ": unknown palette \"" + palette + '"');
    }
  }
}

const ThemeFile& Themes() {
  auto& file = engine::Global<ThemeFile>();
  // An empty map of themes stands for a file not yet read.
  if (file.themes.empty()) file = platform::LoadAssetFile<ThemeFile>("assets/themes.json");
  return file;
}

}  // namespace content::town
