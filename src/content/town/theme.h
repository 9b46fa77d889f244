#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "platform/data/record.h"

namespace content::town {

ENGINE_ENUM(Plant, (Tree, 0), (Pine, 1), (SnowyPine, 2), (Palm, 3), (Cactus, 4), (Bush, 5), (Rock, 6),
            (Crystal, 7), (Lamp, 8));

/// The colours of a building.
struct Palette {
  PLATFORM_FIELDS((engine::Color, wall), (engine::Color, roof), (engine::Color, trim));
};

/// The look of a level's land.
struct Theme {
  PLATFORM_FIELDS((engine::Color, ground), (engine::Color, lawn),  // Inside the loop.
                  (engine::Color, road), (engine::Color, ballast), (engine::Color, water),
                  (engine::Color, rock), (engine::Color, sun), (engine::Color, sky),
                  (bool, island),  // Water takes the place of the land some way beyond the loop.
                  (std::vector<engine::Color>, foliage),
                  (std::vector<engine::Color>, crops),    // None for a land without fields.
                  (std::vector<Plant>, plants),           // Repeat one to see more of it.
                  (std::vector<std::string>, palettes));  // For buildings that name none, in turn.
  void Validate() const;
};

template <class T>
using ByName = std::map<std::string, T>;

struct ThemeFile {
  PLATFORM_FIELDS((ByName<Palette>, palettes), (ByName<Theme>, themes));
  void Validate() const;
};

/// assets/themes.json, read once per launch.
const ThemeFile& Themes();

}  // namespace content::town
