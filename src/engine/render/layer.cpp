/*
 * Keeps an off-screen picture and blends a part of it over another framebuffer. The constructor
 * attaches the texture to the framebuffer, `Bind` directs drawing into it, and `LayOnto` draws one
 * large triangle that copies pixels to the same coordinates.
 */
#include "engine/render/layer.h"

#include <GLES3/gl3.h>

#include "engine/core/global.h"

namespace engine::render {
namespace {

// The corners (-1, -1), (3, -1) and (-1, 3) enclose the whole viewport without any vertex buffer.
constexpr std::string_view kCoveringTriangle = R"(
  void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0); }
)";

constexpr std::string_view kCopyPixel = R"(
  uniform sampler2D picture;
  out vec4 pixel;
  void main() { pixel = texelFetch(picture, ivec2(gl_FragCoord.xy), 0); }
)";

struct LayingProgram {
  gl::Program program{kCoveringTriangle, kCopyPixel};
  gl::VertexArray noVertices;
};

}  // namespace

Layer::Layer(Vec2i size) : size(size) {
  // Relies on the constructor of `picture` having left it bound.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.Name(), 0);
}

void Layer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  glViewport(0, 0, size.x, size.y);
}

void Layer::LayOnto(unsigned destination, Vec2i low, Vec2i high) const {
  const LayingProgram& laying = Global<LayingProgram>();
  glBindFramebuffer(GL_FRAMEBUFFER, destination);
  // The viewport confines the triangle: corners (10, 20) and (110, 70) leave 100 by 50 pixels.
  glViewport(low.x, low.y, high.x - low.x, high.y - low.y);
  glEnable(GL_BLEND);
  // The colour already contains its alpha, so it is added whole.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  laying.program.Use();
  laying.noVertices.Bind();
  picture.Bind();
  // Like a copy, it does not count among the frame's calls.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDisable(GL_BLEND);
  glViewport(0, 0, size.x, size.y);
}

}  // namespace engine::render
