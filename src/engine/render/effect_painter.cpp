/*
 * Draws the effect triangles of a `DrawList` with a single call. The constructor builds the
 * program and uploads the atlas once, while `Draw` streams the vertices again at each call.
 * Texture and vertex colour are both premultiplied, and so is their product. Blending and depth
 * testing stay as the caller has set them.
 */
#include "engine/render/effect_painter.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/effect_atlas.h"

namespace engine::render {
namespace {

constexpr std::string_view kVertexShader = R"(
  layout(location = 0) in vec3 position;
  layout(location = 1) in vec2 cornerUv;
  layout(location = 2) in vec4 cornerColor;
  uniform mat4 viewProjection;
  out vec2 uv;
  out vec4 color;

  void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    uv = cornerUv;
    color = cornerColor;
  }
)";

constexpr std::string_view kFragmentShader = R"(
  uniform sampler2D atlas;
  in vec2 uv;
  in vec4 color;
  out vec4 pixel;

  void main() { pixel = texture(atlas, uv) * color; }
)";

}  // namespace

EffectPainter::EffectPainter() : program(kVertexShader, kFragmentShader) {
  const Texture picture = MakeEffectAtlas();
  atlas.Bind();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.data());
}

void EffectPainter::Draw(const DrawList& list) const {
  // Returns before any GL state changes.
  if (list.effects.empty()) return;
  program.Use();
  glUniformMatrix4fv(program.Uniform("viewProjection"), 1, GL_FALSE,
                     glm::value_ptr(list.view.viewProjection));
  atlas.Bind();
  vertexArray.Bind();
  // The upload comes before the attributes because each attribute records the array buffer that is
  // bound when it is set.
  vertices.Upload(GL_ARRAY_BUFFER, std::as_bytes(std::span(list.effects)), GL_STREAM_DRAW);
  gl::Attribute(0, 3, GL_FLOAT, sizeof(EffectVertex), offsetof(EffectVertex, position));
  gl::Attribute(1, 2, GL_FLOAT, sizeof(EffectVertex), offsetof(EffectVertex, uv));
  // Four bytes become a `vec4` from 0 to 1, so 255 arrives as 1.0.
  gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(EffectVertex), offsetof(EffectVertex, color));
  gl::DrawArrays(0, static_cast<int>(list.effects.size()));
}

}  // namespace engine::render
