#pragma once

#include "engine/math/vector.h"
#include "foundation/state/enums.h"

/// Plays a pooled particle effect at a world position, and takes it back after `lifetime` seconds.
void PlayEffect(ParticleType type, engine::Vec3 position, float lifetime);
