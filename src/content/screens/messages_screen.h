#pragma once

#include "content/scenes/stage.h"

namespace content {

/// The dark plate named "Toast", inactive, at that height from the middle of `layer`. Gives its text.
engine::Text& ToastLine(SceneObject& layer, float height);

/// The game scene's toast and speech balloon. Neither catches the pointer.
void AddMessages(Stage& stage);

}  // namespace content
