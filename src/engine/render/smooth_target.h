#pragma once

#include "engine/math/vector.h"
#include "engine/render/gl.h"

namespace engine::render {

/// A picture beside the screen whose edges come out smooth.
class SmoothTarget {
 public:
  /// Binds it, at that size.
  void Bind(Vec2i size);

  /// Replaces the picture in that framebuffer, and leaves it bound.
  void CopyTo(unsigned destination) const;

 private:
  gl::Framebuffer framebuffer;
  gl::Renderbuffer color;
  gl::Renderbuffer depth;
  Vec2i size;
};

}  // namespace engine::render
