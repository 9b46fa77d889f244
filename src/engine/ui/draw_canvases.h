#pragma once

namespace engine {

class Camera;

namespace ui {

/// Draws the camera's canvases over the bound framebuffer. The main camera first draws the canvases and
/// texts that stand in the world.
void DrawCanvases(const Camera& camera);

}  // namespace ui
}  // namespace engine
