#pragma once

#include "content/scenes/stage.h"

namespace content {

/// The world camera with all that aims, frames and turns it, and the scene's `ObjectManager`.
void AddCameraRig(Stage& stage);

}  // namespace content
