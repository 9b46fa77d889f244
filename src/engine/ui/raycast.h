#pragma once

#include "engine/math/vector.h"
#include "engine/ui/graphic.h"

/// What can be seen and touched on the screen's canvases. None of it needs a picture to have been drawn.
namespace engine::ui {

/// The raycast target that is drawn last at that pixel; empty when there is none.
Ref<Graphic> Raycast(Vec2 pixel);

/// Whether the object is active on a screen canvas, not faded out or scaled to nothing, and at least partly
/// inside the screen and its masks. Something else may still cover it.
bool IsVisible(const SceneObject& object);

/// False when a group on or above the object is not interactable.
bool IsInteractable(const SceneObject& object);

}  // namespace engine::ui
