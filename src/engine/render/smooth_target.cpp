#include "engine/render/smooth_target.h"

#include <GLES3/gl3.h>

namespace engine::render {
namespace {

constexpr int kSamples = 4;

constexpr std::string_view kCoveringTriangle = R"(
  void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0); }
)";

constexpr std::string_view kCopyPixel = R"(
  uniform sampler2D picture;
  out vec4 pixel;
  void main() { pixel = texelFetch(picture, ivec2(gl_FragCoord.xy), 0); }
)";

void Resolve(GLuint source, GLuint destination, Vec2i low, Vec2i high) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

}  // namespace

/// Samples cannot be blended directly; they go through this texture.
struct SmoothTarget::Overlay {
  gl::Program program{kCoveringTriangle, kCopyPixel};
  gl::VertexArray noVertices;
  gl::Texture picture;
  gl::Framebuffer framebuffer;

  explicit Overlay(Vec2i size) {
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.Name(), 0);
  }
};

SmoothTarget::SmoothTarget() = default;
SmoothTarget::~SmoothTarget() = default;

bool SmoothTarget::Bind(Vec2i newSize, bool withAlpha) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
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
  overlay.reset();
  return false;
}

void SmoothTarget::CopyTo(unsigned destination) const { Resolve(framebuffer.Name(), destination, {}, size); }

void SmoothTarget::BlendOnto(unsigned destination, Vec2i low, Vec2i high) {
  if (!overlay) overlay = std::make_unique<Overlay>(size);
  Resolve(framebuffer.Name(), overlay->framebuffer.Name(), low, high);

  glBindFramebuffer(GL_FRAMEBUFFER, destination);
  glViewport(low.x, low.y, high.x - low.x, high.y - low.y);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  overlay->program.Use();
  overlay->noVertices.Bind();
  overlay->picture.Bind();
  gl::DrawArrays(0, 3);
  glDisable(GL_BLEND);
  glViewport(0, 0, size.x, size.y);
}

}  // namespace engine::render
