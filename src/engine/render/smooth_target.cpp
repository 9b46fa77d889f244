#include "engine/render/smooth_target.h"

#include <utility>

#include <GLES3/gl3.h>

namespace engine::render {
namespace {

constexpr int kSamples = 4;

}  // namespace

void SmoothTarget::Bind(Vec2i newSize) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  if (std::exchange(size, newSize) == newSize) return;
  const auto attach = [this](const gl::Renderbuffer& buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
  };
  attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void SmoothTarget::CopyTo(unsigned destination) const {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

}  // namespace engine::render
