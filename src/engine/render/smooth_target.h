#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/render/gl.h"

namespace engine::render {

class Layer;

/// A multisampled picture beside the screen, so that only 3D drawing pays for smooth edges.
class SmoothTarget {
 public:
  SmoothTarget();
  ~SmoothTarget();

  /// Binds it, at that size and with or without an alpha channel. True when it still holds its picture.
  bool Bind(Vec2i size, bool withAlpha);

  Vec2i Size() const { return size; }

  /// Replaces the picture in that framebuffer, and leaves it bound. GL demands that both have the same
  /// channels.
  void CopyTo(unsigned destination) const;

  /// Lays a part of the picture, which has premultiplied alpha, over that framebuffer, and leaves it bound.
  void BlendOnto(unsigned destination, Vec2i low, Vec2i high);

 private:
  gl::Framebuffer framebuffer;
  gl::Renderbuffer color;
  gl::Renderbuffer depth;
  Vec2i size;
  bool hasAlpha = false;
  std::unique_ptr<Layer> overlay;
};

}  // namespace engine::render
