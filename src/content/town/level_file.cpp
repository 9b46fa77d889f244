/*
 * Finds, loads and checks the numbered level files. The Validate methods hold the limits on which
 * the town's generator can rely, and look theme and palette names up in Themes(). A boss is read
 * by its pool name and accepted only if its species is marked as a boss.
 */
#include "content/town/level_file.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/bosses/bosses.h"
#include "content/town/theme.h"

namespace content::town {
namespace {

using platform::Require;

constexpr char kFolder[] = "assets/levels";

// Pads to two digits: 1 gives level_01.json and 12 gives level_12.json.
std::string FileName(int number) { return fmt::format("level_{:02}.json", number); }

template <class T>
bool Within(T value, T lowest, T highest) {
  return value >= lowest && value <= highest;
}

}  // namespace

void Read(const platform::JsonReader& json, BossEntry& boss) {
  const std::string& name = json.Text();
  const auto type = engine::EnumFromName<PoolType>(name);
  const bosses::Species* species = type ? bosses::FindSpecies(*type) : nullptr;
  // The name may be no pool type at all, or one without a boss species. Fail has to leave this
  // function, because `type` is dereferenced below.
  if (!species || !species->isBoss) {
    json.Fail(fmt::format(
        "{} is not a boss: {}, and the bosses among them have a behaviour that derives from BossEnemyBase",
        name, bosses::kWhereEnemiesAreDeclared));
  }
  boss = *type;
}

void RailEntry::Validate() const {
  Require(Within(size.x, 20.f, 40.f) && Within(size.y, 20.f, 40.f), "size must be from 20 to 40");
  // Keeps tunnel middles at least a tenth of the way round from the loop's start.
  for (const float middle : tunnels) Require(Within(middle, 0.1f, 0.9f), "tunnels must be from 0.1 to 0.9");
}

void BuildingEntry::Validate() const {
  Require(Within(size.x, 2, 24) && Within(size.y, 1, 24) && Within(size.z, 2, 24),
          "size must be from [2, 1, 2] to [24, 24, 24]");
  Require(Within(block, 0.5f, 3.f), "block must be from 0.5 to 3");
  // An empty palette is allowed, as the theme supplies one.
  Require(palette.empty() || Themes().palettes.contains(palette), "unknown palette \"" + palette + '"');
}

void PondEntry::Validate() const { Require(radius > 0, "radius must be positive"); }

void LevelFile::Validate() const {
  Require(Themes().themes.contains(theme), "unknown theme \"" + theme + '"');
  Require(Within(mortar, 0.f, 1.f), "mortar must be from 0 to 1");
  Require(!buildings.empty(), "buildings must not be empty");
  Require(std::ranges::count(cards, InventoryElementType::None) == 0, "None is not a card");
}

int LevelFileCount() {
  const std::filesystem::path folder = engine::resources::InstalledFile(kFolder);
  // Counts up to the first gap: with files 1, 2 and 4 the result is 2, and level 4 is not counted.
  int count = 0;
  while (std::filesystem::exists(folder / FileName(count + 1))) ++count;
  return count;
}

LevelFile LoadLevelFile(int number) {
  return platform::LoadAssetFile<LevelFile>(std::filesystem::path(kFolder) / FileName(number));
}

}  // namespace content::town
