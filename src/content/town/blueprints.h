#pragma once

#include "content/town/level_file.h"
#include "content/town/mason.h"

/// How each kind of building is laid. `size` is its body in blocks, to which roofs and outworks are added;
/// round kinds take the width as their diameter and ignore the depth.
namespace content::town::blueprint {

void Lay(BuildingKind kind, const Mason& mason, Vec3i size);

// houses.cpp
void Cottage(const Mason& mason, Vec3i size);
void Barn(const Mason& mason, Vec3i size);
void Shop(const Mason& mason, Vec3i size);
void Villa(const Mason& mason, Vec3i size);
void Church(const Mason& mason, Vec3i size);
void Factory(const Mason& mason, Vec3i size);
void Skyscraper(const Mason& mason, Vec3i size);

// towers.cpp
void Tower(const Mason& mason, Vec3i size);
void Windmill(const Mason& mason, Vec3i size);
void Lighthouse(const Mason& mason, Vec3i size);
void Silo(const Mason& mason, Vec3i size);
void WaterTower(const Mason& mason, Vec3i size);
void Igloo(const Mason& mason, Vec3i size);
void Rocket(const Mason& mason, Vec3i size);
void ClockTower(const Mason& mason, Vec3i size);

// monuments.cpp
void Castle(const Mason& mason, Vec3i size);
void Pyramid(const Mason& mason, Vec3i size);
void Pagoda(const Mason& mason, Vec3i size);
void Gate(const Mason& mason, Vec3i size);
void Temple(const Mason& mason, Vec3i size);
void Palace(const Mason& mason, Vec3i size);
void Arena(const Mason& mason, Vec3i size);

inline constexpr Color kGold = Color::Hex(0xFFC928);
inline constexpr Color kIron = Color::Hex(0x566079);
inline constexpr Color kChalk = Color::Hex(0xFFFBF0);
inline constexpr Color kBrick = Color::Hex(0xC4573F);
inline constexpr Color kTimber = Color::Hex(0x96603A);

}  // namespace content::town::blueprint
