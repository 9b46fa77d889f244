#pragma once

#include "engine/math/vector.h"
#include "engine/render/gl.h"

namespace engine::render {

/// A picture of one sample per pixel and with premultiplied alpha, to be laid over a framebuffer.
class Layer {
 public:
  explicit Layer(Vec2i size);

  Vec2i Size() const { return size; }

  /// Binds it, with a viewport of the whole layer.
  void Bind() const;

  unsigned Framebuffer() const { return framebuffer.Name(); }

  /// Lays the part of it between those corners over that framebuffer, and leaves that bound. Changes the
  /// viewport, the program, the vertex array and the texture bound to unit 0.
  void LayOnto(unsigned destination, Vec2i low, Vec2i high) const;

 private:
  gl::Texture picture;
  gl::Framebuffer framebuffer;
  Vec2i size;
};

}  // namespace engine::render
