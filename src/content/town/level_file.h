#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "foundation/framework/pool_type.h"
#include "foundation/state/enums.h"
#include "platform/data/record.h"

/// What a file in assets/levels holds; docs/content.md explains it. Places are [x, z] from the loop's centre.
namespace content::town {

ENGINE_ENUM(RailShape, (Oval, 0), (Square, 1), (Triangle, 2), (Hexagon, 3), (Diamond, 4), (Peanut, 5),
            (Clover, 6), (Heart, 7), (Horseshoe, 8), (Pentagon, 9));

ENGINE_ENUM(BuildingKind, (Cottage, 0), (Barn, 1), (Shop, 2), (Villa, 3), (Church, 4), (Factory, 5),
            (Skyscraper, 6), (Tower, 7), (Windmill, 8), (Lighthouse, 9), (Silo, 10), (WaterTower, 11),
            (Igloo, 12), (Rocket, 13), (Castle, 14), (Pyramid, 15), (Pagoda, 16), (Gate, 17), (Temple, 18),
            (Palace, 19), (Arena, 20), (ClockTower, 21));

struct RailEntry {
  PLATFORM_FIELDS((RailShape, shape), (engine::Vec2, size, 28, 28),  // Along x and z.
                  (std::vector<float>, tunnels));  // Their middles, as shares of the way round.
  void Validate() const;
};

struct BuildingEntry {
  PLATFORM_FIELDS((BuildingKind, kind), (engine::Vec3i, size, 3, 2, 3),  // Width, height and depth in blocks.
                  (float, block, 1),        // The edge of a block in world units.
                  (engine::Vec2, at),       // Its middle.
                  (float, turn),            // Degrees; at 0 its front faces -z.
                  (std::string, palette));  // Empty for the theme's next.
  void Validate() const;
};

struct PondEntry {
  PLATFORM_FIELDS((engine::Vec2, at), (float, radius, 4));
  void Validate() const;
};

struct SceneryEntry {
  PLATFORM_FIELDS((int, seed),                  // Scatters trees, rocks and fields.
                  (std::vector<float>, roads),  // Their headings out of town, in degrees from +z.
                  (std::vector<PondEntry>, ponds));
};

/// A boss that a level names by its pool. It converts to and from the pool type.
struct BossEntry {
  PoolType type = PoolType::Default;

  BossEntry() = default;
  BossEntry(PoolType type) : type(type) {}
  operator PoolType() const { return type; }
};

/// The record reader finds this by the type. It refuses a name that is no boss's, and says where bosses are
/// declared.
void Read(const platform::JsonReader& json, BossEntry& boss);

struct LevelFile {
  PLATFORM_FIELDS((LevelType, type, LevelType::Standard), (std::string, theme), (RailEntry, rail),
                  (float, mortar, 0.1f),  // The share of spare joints that hold: less gives bigger collapses.
                  (std::vector<BuildingEntry>, buildings), (SceneryEntry, scenery),
                  (std::vector<BossEntry>, bosses), (std::vector<InventoryElementType>, cards));
  void Validate() const;
};

/// How many files assets/levels has. They are numbered from 1.
int LevelFileCount();

/// Throws a `LaunchError` that names the file and the field.
LevelFile LoadLevelFile(int number);

}  // namespace content::town
