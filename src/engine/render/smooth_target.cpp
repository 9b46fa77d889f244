/*
 * Holds a multisampled colour and depth picture and resolves it into framebuffers with one sample.
 * After `Bind` and drawing, `CopyTo` replaces the destination directly, while `BlendOnto` resolves
 * into a layer first and blends that.
 */
#include "engine/render/smooth_target.h"

#include <GLES3/gl3.h>

#include "engine/render/layer.h"

namespace engine::render {
namespace {

constexpr int kSamples = 4;

void Resolve(GLuint source, GLuint destination, Vec2i low, Vec2i high) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  // GLES 3 resolves samples only between identical rectangles, so a part lands where it was drawn.
  glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

}  // namespace

SmoothTarget::SmoothTarget() = default;
// Defined here because destroying the `unique_ptr` needs the complete `Layer`.
SmoothTarget::~SmoothTarget() = default;

bool SmoothTarget::Bind(Vec2i newSize, bool withAlpha) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  // New storage has undefined contents, so only an unchanged size and format keep the picture.
  if (size == newSize && hasAlpha == withAlpha) return true;
  size = newSize;
  hasAlpha = withAlpha;
  const auto attach = [this](const gl::Renderbuffer& buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
  };
  attach(color, hasAlpha ? GL_RGBA8 : GL_RGB8, GL_COLOR_ATTACHMENT0);
  attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  // The layer has the old size; `BlendOnto` makes another when needed.
  overlay.reset();
  return false;
}

void SmoothTarget::CopyTo(unsigned destination) const { Resolve(framebuffer.Name(), destination, {}, size); }

void SmoothTarget::BlendOnto(unsigned destination, Vec2i low, Vec2i high) {
  // Samples cannot be blended directly; they go through a layer.
  if (!overlay) overlay = std::make_unique<Layer>(size);
  Resolve(framebuffer.Name(), overlay->Framebuffer(), low, high);
  overlay->LayOnto(destination, low, high);
}

}  // namespace engine::render
