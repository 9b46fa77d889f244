#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// Adds the pointing hand, hidden, with all of its clips, and the `TutorialHand` that moves it.
void AddTutorialHand(engine::SceneObject& parent);

}  // namespace content
