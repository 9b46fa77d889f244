#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/render/gl.h"

namespace engine::render {

/// A multisampled picture beside the screen, so that only 3D drawing pays for smooth edges.
class SmoothTarget {
 public:
  SmoothTarget();
  ~SmoothTarget();

  /// Binds it, at that size and with or without an alpha channel. True when it still holds its picture.
  bool Bind(Vec2i size, bool withAlpha);

  /// Replaces the picture in that framebuffer, and leaves it bound. GL demands that both have the same
  /// channels.
  void CopyTo(unsigned destination) const;

  /// Lays a part of the picture, which has premultiplied alpha, over that framebuffer, and leaves it bound.
  void BlendOnto(unsigned destination, Vec2i low, Vec2i high);

 private:
  struct Overlay;

  gl::Framebuffer framebuffer;
  gl::Renderbuffer color;
  gl::Renderbuffer depth;
  Vec2i size;
  bool hasAlpha = false;
  std::unique_ptr<Overlay> overlay;
};

}  // namespace engine::render
