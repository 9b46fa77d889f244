/*
 * Draws the library's triangles with one shader program and the font atlas as the one texture. The
 * constructor uploads the atlas, and Draw streams the draw lists in turn through the same two
 * buffers, with a draw call per command whose clip rectangle is not empty.
 */
#include "engine/ui/immediate_painter.h"

#include <cstdint>
#include <vector>

#include <GLES3/gl3.h>
#include <imgui.h>

namespace engine::immediate {
namespace {

// Pixels from the top left become clip coordinates: at a height of 600, y 0 becomes 1 and y 600
// becomes -1.
constexpr std::string_view kVertexShader = R"(
  layout(location = 0) in vec2 position;
  layout(location = 1) in vec2 texel;
  layout(location = 2) in vec4 color;
  uniform vec2 screenSize;
  out vec2 uv;
  out vec4 tint;
  void main() {
    uv = texel;
    tint = color;
    gl_Position = vec4((position / screenSize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
  })";

constexpr std::string_view kFragmentShader = R"(
  uniform sampler2D font;
  in vec2 uv;
  in vec4 tint;
  out vec4 pixel;
  void main() { pixel = tint * texture(font, uv); })";

}  // namespace

Painter::Painter(ImFontAtlas& fonts) : program(kVertexShader, kFragmentShader) {
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  fonts.GetTexDataAsRGBA32(&pixels, &width, &height);
  font.Bind();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Painter::Draw(const ImDrawData& data) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha adds up as coverage: 0.5 over an opaque 1 gives 0.5 + 0.5 = 1, where weighting it by
  // itself would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  program.Use();
  glUniform2f(program.Uniform("screenSize"), data.DisplaySize.x, data.DisplaySize.y);
  font.Bind();
  // The binding of the index buffer belongs to the vertex array, so this comes before the uploads.
  layout.Bind();

  for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
    const std::vector<std::uint32_t> wideIndices(list->IdxBuffer.begin(), list->IdxBuffer.end());
    indices.Upload(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(wideIndices)), GL_STREAM_DRAW);
    vertices.Upload(GL_ARRAY_BUFFER, std::as_bytes(std::span(list->VtxBuffer)), GL_STREAM_DRAW);
    gl::Attribute(0, 2, GL_FLOAT, sizeof(ImDrawVert), offsetof(ImDrawVert, pos));
    gl::Attribute(1, 2, GL_FLOAT, sizeof(ImDrawVert), offsetof(ImDrawVert, uv));
    gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(ImDrawVert), offsetof(ImDrawVert, col));
    for (const ImDrawCmd& command : list->CmdBuffer) {
      const auto [left, top, right, bottom] = command.ClipRect;
      if (right <= left || bottom <= top) continue;
      // GL counts the scissor from the bottom: a clip bottom of 150 at height 600 starts at 450.
      glScissor(left, data.DisplaySize.y - bottom, right - left, bottom - top);
      gl::DrawElements(command.IdxOffset, command.ElemCount);
    }
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

}  // namespace engine::immediate
