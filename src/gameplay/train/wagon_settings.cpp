/*
 * Checks the table of wagon levels and looks up the damage and gun for a type and a level.
 */
#include "gameplay/train/wagon_settings.h"

#include <algorithm>

void WagonContainer::Validate() const {
  // Six colours can still merge, so levels 0 to 6 are reached and the table needs at least seven
  // entries.
  platform::Require(wagonData.size() > engine::kEnumMembers<WagonColor>.size(),
                    "wagonData needs an entry for each level that merging reaches");
  // Each entry is compared only with those before it; when none matches, the search returns
  // `level` itself.
  for (auto level = wagonData.begin(); level != wagonData.end(); ++level) {
    platform::Require(level->wagonBulletDamage > 0, "wagonBulletDamage must be positive");
    platform::Require(level->gunType >= PoolType::Turret_1, "gunType must be a turret");
    // A gun keeps the damage that it was given, so a promotion has to bring another kind.
    platform::Require(
        std::ranges::find(wagonData.begin(), level, level->gunType, &WagonData::gunType) == level,
        "each level needs a gunType of its own");
  }
}

void WagonSettings::Validate() const {
  platform::Require(!wagonContainer.empty(), "wagonContainer must not be empty");
}

WagonData WagonSettings::GetWagonData(WagonType type, int level) const {
  const auto container = std::ranges::find(wagonContainer, type, &WagonContainer::wagonType);
  if (level < 0 || container == wagonContainer.end()) return {};
  // With seven entries, level 9 gives entry 6. The subtraction needs a table that is not empty, as
  // WagonContainer::Validate demands.
  return container->wagonData[std::min<std::size_t>(level, container->wagonData.size() - 1)];
}
