#pragma once

#include <functional>

namespace engine {

/// Draws the scene as it stands into the bound framebuffer, at the screen's size: each camera's world and
/// then its canvases. It needs a current GL context, and the same one for as long as the engine lives.
///
/// Given `showLast`, the picture comes into the framebuffer only in the next call, once that frame's shadows
/// are on their way, and then `showLast` is called to show it: meanwhile a software rasteriser finishes
/// drawing it. Without, the picture is in the framebuffer when this returns.
void DrawFrame(const std::function<void()>& showLast = {});

}  // namespace engine
