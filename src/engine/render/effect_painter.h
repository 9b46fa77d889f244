#pragma once

#include "engine/render/gl.h"

namespace engine::render {

class DrawList;

/// Draws all particles and ribbons of a list in one call.
class EffectPainter {
 public:
  EffectPainter();

  void Draw(const DrawList& list) const;

 private:
  gl::Program program;
  gl::Texture atlas;
  gl::VertexArray vertexArray;
  gl::Buffer vertices;
};

}  // namespace engine::render
