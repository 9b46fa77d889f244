#pragma once

#include "engine/input/input.h"

namespace engine {
class Camera;
}

/// A drag that is measured from a point which trails the finger, so that it dies down when the finger rests.
/// Points are in the world of an orthographic camera.
struct TrailingDrag {
  engine::Vec3 firstPos{0};  ///< The trailing point.
  engine::Vec3 mousePos{0};  ///< The finger.
  engine::Vec3 diff{0};      ///< From the one to the other; zero without a finger.

  /// Once a frame: moves the trailing point on, then reads the first touch, which may be the mouse.
  void Follow(const engine::Camera& ortho);
};
