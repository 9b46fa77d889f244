/*
 * Gives the renderer a framebuffer object backed by two renderbuffers, so the picture's size does
 * not depend on the 1 x 1 window that carries the context. The constructor makes the GL names and
 * leaves their storage to Resize, which binds the framebuffer and then allocates; ReadPixels binds
 * it again before it copies the pixels out.
 */
#include "platform/display/offscreen_surface.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/core/log.h"

namespace platform {

OffscreenSurface::OffscreenSurface(int width, int height) {
  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(1, &color);
  glGenRenderbuffers(1, &depth);
  Resize(width, height);
}

void OffscreenSurface::Resize(int newWidth, int newHeight) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // The members start at 0 x 0, so the constructor's first call goes on to allocate. An equal size
  // keeps both the drawing and the viewport.
  if (width == newWidth && height == newHeight) return;
  width = newWidth;
  height = newHeight;
  const auto attach = [this](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw engine::LaunchError(
        fmt::format("Cannot draw {} x {} pixels here. Choose a smaller size.", width, height));
  }
  glViewport(0, 0, width, height);
}

Picture OffscreenSurface::ReadPixels() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  return ReadFramebuffer(width, height);
}

}  // namespace platform
