/*
 * Forwards to the shared particle manager, leaving the arguments between position and lifetime at
 * their empty defaults.
 */
#include "gameplay/combat/play_effect.h"

#include "foundation/framework/brovent_manager.h"
#include "foundation/framework/particle_manager.h"

void PlayEffect(ParticleType type, engine::Vec3 position, float lifetime) {
  BroventManager::Instance().ParticleManager()->GetParticle(type, position, {}, {}, {}, lifetime);
}
