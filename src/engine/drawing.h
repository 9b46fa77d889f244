#pragma once

namespace engine {

/// Draws the scene as it stands into the bound framebuffer, at the screen's size: each camera's world and
/// then its canvases. It needs a current GL context, and the same one for as long as the engine lives.
void DrawFrame();

}  // namespace engine
