#pragma once

#include <memory>

struct SDL_Window;

namespace platform {

/// SDL's video system, for as long as the object lives.
class VideoSystem {
 public:
  enum class Output { Display, Offscreen };

  /// Throws `engine::LaunchError` when the machine has no such output.
  explicit VideoSystem(Output output);
  ~VideoSystem();
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
};

/// An SDL window with a current OpenGL ES 3 context. It needs a `VideoSystem` that outlives it.
/// Its framebuffer has depth and stencil and one sample: the renderer smooths edges itself.
class GlWindow {
 public:
  /// `flags` are SDL's window flags. Throws `engine::LaunchError` when there is no such context.
  GlWindow(const char* title, int width, int height, unsigned flags);

  SDL_Window* Handle() const { return window.get(); }

 private:
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace platform
