#pragma once

namespace engine {

class Camera;

namespace ui {

/// Puts the camera's canvases into the interface's batch, which draws them over the bound framebuffer when it
/// is flushed. The main camera's begin with the canvases and texts that stand in the world.
void GatherCanvases(const Camera& camera);

}  // namespace ui
}  // namespace engine
