#pragma once

#include "engine/render/gl.h"

struct ImDrawData;
struct ImFontAtlas;

namespace engine::immediate {

/// Draws Dear ImGui's triangles. It needs a current GL context.
class Painter {
 public:
  explicit Painter(ImFontAtlas& fonts);

  void Draw(const ImDrawData& data);

 private:
  gl::Program program;
  gl::Texture font;
  gl::VertexArray layout;
  gl::Buffer vertices;
  gl::Buffer indices;
};

}  // namespace engine::immediate
