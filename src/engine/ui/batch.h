#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gl.h"
#include "engine/ui/atlas.h"

namespace engine::ui {

/// Gathers the interface's convex polygons and draws them in order, with as few calls as it pays to.
class Batch {
 public:
  struct Corner {
    Vec2 position;  ///< Pixels.
    Vec2 uv;
  };

  Batch();

  ui::Atlas& Atlas() { return atlas; }

  /// Pixels per unit of the screen's canvases.
  float CanvasScale() const { return canvasScale; }

  /// Takes the screen's current size.
  void Begin();

  void AddTextured(std::span<const Corner> corners, Pixel tint) { Add(corners, tint, Method::Textured); }

  /// Overwrites the corners' `uv`.
  void AddPlain(std::span<Corner> corners, Pixel color);

  /// Draws what has been gathered into the bound framebuffer.
  void Flush();

 private:
  enum class Method { Textured, Translucent, Opaque };

  struct Vertex {
    Vec2 position;  ///< Clip space.
    Vec2 uv;
    Pixel color;
  };

  struct Call {
    Method method;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
  };

  void Add(std::span<const Corner> corners, Pixel color, Method method);

  ui::Atlas atlas{[this] { Flush(); }};
  gl::Program texturedProgram;
  gl::Program plainProgram;
  gl::VertexArray vertexArray;
  gl::Buffer vertexBuffer;
  gl::Buffer indexBuffer;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Call> calls;
  Vec2 screenSize;
  float canvasScale = 1;
};

}  // namespace engine::ui
