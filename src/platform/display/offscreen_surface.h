#pragma once

#include "platform/display/gl_window.h"
#include "platform/display/picture.h"

namespace platform {

/// An OpenGL ES 3 context without a window, current for as long as the object lives; one at a time.
/// It leaves a framebuffer of its own bound (RGBA8, 24-bit depth, 8-bit stencil, one sample), so
/// drawing must end in the framebuffer that it found bound, which is not number 0.
class OffscreenSurface {
 public:
  /// Throws `engine::LaunchError` when the machine has no OpenGL ES 3.
  OffscreenSurface(int width, int height);

  /// Binds the framebuffer. Another size discards what was drawn.
  void Resize(int newWidth, int newHeight);

  /// What was drawn so far.
  Picture ReadPixels() const;

 private:
  VideoSystem video{VideoSystem::Output::Offscreen};
  GlWindow window{"", 1, 1, 0};
  unsigned framebuffer = 0;  // The GL objects end with the context.
  unsigned color = 0;
  unsigned depth = 0;
  int width = 0;
  int height = 0;
};

}  // namespace platform
