#pragma once

#include "engine/scene/scene_object.h"

namespace engine {
class Animator;
}

namespace content {

/// A hidden hand with a clip for each `HandAnimType`. The animator's object is the hand.
engine::Animator& PointingHand(engine::SceneObject& parent);

/// Adds that hand, and the `TutorialHand` that moves it.
void AddTutorialHand(engine::SceneObject& parent);

}  // namespace content
