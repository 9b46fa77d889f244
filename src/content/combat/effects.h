#pragma once

#include "engine/math/color.h"
#include "gameplay/combat/bullet_base.h"

namespace engine {
class ParticleSystem;
}

namespace content {

struct Catalog;

/// Every `ParticleType`, and the money number.
void RegisterEffects(Catalog& catalog);

/// Of a bullet's flash and trail.
engine::Color FireColor(BulletType type);

/// A flash on that object, which waits to be played.
engine::ParticleSystem& AddMuzzleFlash(engine::SceneObject& muzzle, BulletType type);

}  // namespace content
