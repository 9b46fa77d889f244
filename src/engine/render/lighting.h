#pragma once

#include "engine/core/global.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

/// One sun and the light from all around. Upward faces in the sun show about their own colour.
struct Lighting {
  Vec3 sunDirection{0.50f, -0.74f, 0.45f};  ///< In which the light travels.
  Color sunColor{0.39f, 0.32f, 0.16f};
  Color skyColor{0.53f, 0.60f, 0.76f};     ///< Falls on what faces up.
  Color groundColor{0.58f, 0.55f, 0.62f};  ///< Falls on what faces down.

  /// Shadows fall only within this box; the smaller it is, the finer they are.
  Bounds shadowArea{{-30, 0, -30}, {30, 20, 30}};
};

/// The light in which cameras see the world. It lasts across scenes.
inline Lighting& WorldLighting() { return Global<Lighting>(); }

}  // namespace engine
