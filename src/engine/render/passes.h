#pragma once

#include <span>

#include "engine/math/color.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

/// Both draw into the bound framebuffer, which has 8-bit channels and one sample, and leave it bound with a
/// viewport of the whole screen, texture unit 0 active, and depth test, culling and blending off. Program,
/// vertex array and textures are left as they fall.
namespace engine::render {

/// The first half of drawing the first camera of a frame: gathers what it shows, finds what has changed
/// and brings its shadows up to date. It draws nothing into the bound framebuffer, which it leaves bound.
void PrepareWorld(const Camera& camera);

/// The renderers on the camera's layers, with shadows. The first camera of a frame replaces the picture:
/// it is drawn into a picture of its own and leaves that bound, and only `ShowPicture` brings it into the
/// framebuffer. Until then a software rasteriser can go on drawing it while the caller makes the rest.
/// Unless `PrepareWorld` was last called for it, the first camera is prepared here.
void DrawWorld(const Camera& camera, bool first);

/// Replaces the picture with that colour alone, as `DrawWorld` replaces it with the first camera's, and
/// leaves it bound.
void DrawBackground(Color background);

/// The first time in a frame, binds a transparent layer of the screen's size for the interface, which
/// `ShowPicture` lays over that framebuffer; later it binds that layer again.
void BeginInterface(unsigned destination);

/// Binds the framebuffer again that was bound when the interface began, if it has.
void EndInterface();

/// Brings the first camera's picture and the interface over it into the framebuffers that were bound for
/// them, if they are still waiting, and leaves that bound. Here the caller waits for a software rasteriser
/// to finish the world.
void ShowPicture();

/// For what stands on a canvas: lit from the viewer's upper left, depth-tested only among themselves, and
/// clipped by the scissor test if that is on.
void DrawRenderers(const Camera& camera, std::span<Renderer* const> renderers);

/// The next frame draws its pictures and their shadows whole, as if nothing had been kept from the last.
void ForgetKeptPictures();

}  // namespace engine::render
