#pragma once

#include <span>

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

/// Both draw into the bound framebuffer, which has 8-bit channels and one sample, and leave it bound with a
/// viewport of the whole screen, texture unit 0 active, and depth test, culling and blending off. Program,
/// vertex array and textures are left as they fall.
namespace engine::render {

/// The renderers on the camera's layers, with shadows. The first camera of a frame replaces the picture:
/// it is drawn into a picture of its own and leaves that bound, and only `ShowWorld` brings it into the
/// framebuffer. Until then a software rasteriser can go on drawing it while the caller prepares the rest.
void DrawWorld(const Camera& camera, bool first);

/// Brings the first camera's picture into the framebuffer that was bound for it, if it is still waiting.
void ShowWorld();

/// For what stands on a canvas: lit from the viewer's upper left, depth-tested only among themselves, and
/// clipped by the scissor test if that is on.
void DrawRenderers(const Camera& camera, std::span<Renderer* const> renderers);

/// The next frame draws its pictures and their shadows whole, as if nothing had been kept from the last.
void ForgetKeptPictures();

}  // namespace engine::render
