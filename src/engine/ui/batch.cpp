/*
 * Gathers polygons into shared vertex and index lists and opens a new call only where the drawing
 * method changes, so the order of arrival is kept. Small plain polygons sample the atlas's white
 * point and can thus join textured runs. `Flush` draws and empties the lists; the atlas also calls
 * it in the midst of gathering when it is full, so a patch's corners must be added before the next
 * patch is requested.
 */
#include "engine/ui/batch.h"

#include <cmath>

#include <GLES3/gl3.h>

#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {

/// The share of the screen from which a plain polygon is worth a call of its own, without a texture.
constexpr float kLargeShare = 0.08f;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
flat out vec4 color;
void main() {
  gl_Position = vec4(position, 0.0, 1.0);
  uv = cornerUv;
  color = cornerColor;
})";

constexpr std::string_view kTexturedShader = R"(
uniform sampler2D atlas;
in vec2 uv;
flat in vec4 color;
out vec4 result;
void main() { result = texture(atlas, uv) * color; })";

constexpr std::string_view kPlainShader = R"(
flat in vec4 color;
out vec4 result;
void main() { result = color; })";

// Sums a fan of triangles around the first corner: 100 by 50 pixels gives 5000 twice, halved to
// 5000. Taking the absolute value last makes the winding irrelevant.
float Area(std::span<const Batch::Corner> corners) {
  float twice = 0;
  for (std::size_t i = 2; i < corners.size(); ++i) {
    const Vec2 apex = corners[0].position;
    twice += glm::determinant(glm::mat2(corners[i - 1].position - apex, corners[i].position - apex));
  }
  return std::abs(twice) / 2;
}

}  // namespace

Batch::Batch() : texturedProgram(kVertexShader, kTexturedShader), plainProgram(kVertexShader, kPlainShader) {
  vertexArray.Bind();
  // Attributes refer to the buffer that is bound when they are set, so this comes first.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  gl::Attribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void Batch::Begin(std::function<void()> whenDrawing) {
  beforeDrawing = std::move(whenDrawing);
  screenSize = Canvas::PixelRect().Size();
  canvasScale = Canvas::ScaleFactor();
}

void Batch::AddPlain(std::span<Corner> corners, Pixel color) {
  for (Corner& corner : corners) corner.uv = atlas.WhiteUv();
  // On a screen of 1000 by 500 pixels, large starts at 40000.
  const bool large = Area(corners) >= kLargeShare * screenSize.x * screenSize.y;
  Add(corners, color, !large ? Method::Textured : color.a == 255 ? Method::Opaque : Method::Translucent);
}

void Batch::Add(std::span<const Corner> corners, Pixel color, Method method) {
  if (corners.size() < 3) return;
  // A `Between` entry never matches, so the polygon after it gets a new call.
  if (calls.empty() || calls.back().method != method) calls.push_back({method, indices.size()});

  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (const Corner& corner : corners)
    vertices.push_back({corner.position / screenSize * 2.f - 1.f, corner.uv, color});
  // Four corners give the triangles 0, 1, 2 and 0, 2, 3, counted from `first`.
  for (std::uint32_t i = 2; i < corners.size(); ++i)
    indices.insert(indices.end(), {first, first + i - 1, first + i});
  calls.back().indexCount = indices.size() - calls.back().firstIndex;
}

void Batch::Between(std::function<void()> draw) {
  calls.push_back({.method = Method::Between, .between = std::move(draw)});
}

void Batch::Prepare() {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  atlas.Bind();
  vertexArray.Bind();
}

void Batch::Flush() {
  if (calls.empty()) return;
  // Emptied before it is called, so it runs once even if the atlas forces several flushes. It
  // precedes `Prepare` because it may change the GL state.
  if (beforeDrawing) std::exchange(beforeDrawing, {})();
  Prepare();
  vertexBuffer.Upload(GL_ARRAY_BUFFER, std::as_bytes(std::span(vertices)), GL_STREAM_DRAW);
  // The vertex array records this binding, so `Prepare` must have bound it by now.
  indexBuffer.Upload(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(indices)), GL_STREAM_DRAW);

  for (const Call& call : calls) {
    if (call.method == Method::Between) {
      call.between();
      // The callback may have left other state, textures or buffers bound.
      Prepare();
      continue;
    }
    (call.method == Method::Textured ? texturedProgram : plainProgram).Use();
    (call.method == Method::Opaque ? glDisable : glEnable)(GL_BLEND);
    gl::DrawElements(call.firstIndex, call.indexCount);
  }
  // The screen size and scale stay, so gathering can go on after a flush halfway.
  vertices.clear();
  indices.clear();
  calls.clear();
}

}  // namespace engine::ui
