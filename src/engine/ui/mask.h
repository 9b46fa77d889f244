#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Confines the drawing and the raycasts of its object and all below it to its rectangle on the screen.
class Mask final : public Component {};

}  // namespace engine
