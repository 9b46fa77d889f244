#pragma once

#include "content/kit/widgets.h"

namespace engine {
class ParticleSystem;
}

/// What makes a reward look like one. All of it goes on during a pause.
namespace content {

/// Sun rays that turn slowly, to stand behind a prize.
engine::Image& TurningRays(SceneObject& parent, Place place, Color color);

/// A burst of paper from that point, whenever it is enabled or played. It flies about 900 units high, along a
/// line that leans `lean` degrees to the right.
engine::ParticleSystem& Confetti(SceneObject& parent, Vec2 at, float lean = 0);

}  // namespace content
