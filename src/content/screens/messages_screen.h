#pragma once

#include "content/scenes/stage.h"

namespace content {

/// The dark plate named "Toast", inactive, at that height from the middle of `layer`. Gives its text.
engine::Text& ToastLine(SceneObject& layer, float height);

/// The game scene's toast, speech balloon and saving notice. None catches the pointer.
void AddMessages(Stage& stage);

/// The strip that tells while progress cannot be saved, on a layer of its own.
void AddSavingNotice(SceneObject& canvas);

}  // namespace content
