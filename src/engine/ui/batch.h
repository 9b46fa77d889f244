#pragma once

#include <cstdint>
#include <functional>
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

  /// Takes the screen's current size. `beforeDrawing` runs once, before anything is drawn, so that the
  /// polygons can be gathered while the framebuffer is still being made ready.
  void Begin(std::function<void()> beforeDrawing = {});

  void AddTextured(std::span<const Corner> corners, Pixel tint) { Add(corners, tint, Method::Textured); }

  /// Overwrites the corners' `uv`.
  void AddPlain(std::span<Corner> corners, Pixel color);

  /// Has `draw` run, when the polygons are drawn, after those gathered so far and before the next.
  void Between(std::function<void()> draw);

  /// Draws what has been gathered into the bound framebuffer.
  void Flush();

 private:
  enum class Method { Textured, Translucent, Opaque, Between };

  struct Vertex {
    Vec2 position;  ///< Clip space.
    Vec2 uv;
    Pixel color;
  };

  struct Call {
    Method method;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    std::function<void()> between;
  };

  void Add(std::span<const Corner> corners, Pixel color, Method method);
  void Prepare();

  ui::Atlas atlas{[this] { Flush(); }};
  gl::Program texturedProgram;
  gl::Program plainProgram;
  gl::VertexArray vertexArray;
  gl::Buffer vertexBuffer;
  gl::Buffer indexBuffer;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Call> calls;
  std::function<void()> beforeDrawing;
  Vec2 screenSize;
  float canvasScale = 1;
};

}  // namespace engine::ui
