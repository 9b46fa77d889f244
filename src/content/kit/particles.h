#pragma once

#include <vector>

#include "engine/render/particle_system.h"

/// The layers that effects are made of. An effect's first layer lies on its root and the later ones below it,
/// so that playing the first plays them all. They wait to be played.
namespace content {

/// Puffs that burst out, slow down and shrink away. `reach` is about the radius of the whole cloud.
engine::ParticleSystem& Cloud(engine::SceneObject& root, int count, float reach, float seconds,
                              std::vector<engine::Color> colors);

/// Small bits that fly off and fall.
engine::ParticleSystem& Spray(engine::SceneObject& root, engine::ParticleLook look, int count, float size,
                              float speed, std::vector<engine::Color> colors);

/// One picture that swells and fades.
engine::ParticleSystem& Flash(engine::SceneObject& root, engine::ParticleLook look, float size, float seconds,
                              engine::Color color);

/// A ribbon that narrows and fades behind the object.
void AddTrail(engine::SceneObject& object, engine::Color head, engine::Color tail, float width,
              float seconds);

}  // namespace content
