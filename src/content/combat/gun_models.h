#pragma once

#include "content/combat/arsenal.h"
#include "content/kit/model.h"

/// The parts that guns are put together from, at size 1. They fire along +x.
namespace content {

inline constexpr float kBarrelHeight = 0.62f;  ///< Of the barrels' middle above the foot of a housing.
inline constexpr float kMuzzleReach = 1.55f;   ///< From a barrel's origin to its mouth.

engine::MeshPtr HousingMesh(GunHousing housing, GunColor color);
engine::MeshPtr BarrelMesh(GunWeapon weapon);

/// Along +y, from its tail at the origin to its tip at `length`.
Model Missile(float length, float radius);

}  // namespace content
