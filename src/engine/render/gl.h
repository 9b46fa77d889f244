#pragma once

#include <cstddef>
#include <span>
#include <string_view>

/// Owners of OpenGL ES 3 objects. Each needs a current context when it is made, so keep them in a `Global`
/// that is first asked for while drawing. Enumerations and names are GL's own, as plain integers.
namespace engine::gl {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

namespace detail {
unsigned Create(Kind kind);
void Delete(Kind kind, unsigned name);
}  // namespace detail

template <Kind kind>
class Object {
 public:
  Object() : name(detail::Create(kind)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() { detail::Delete(kind, name); }

  unsigned Name() const { return name; }

 private:
  unsigned name;
};

using Framebuffer = Object<Kind::Framebuffer>;
using Renderbuffer = Object<Kind::Renderbuffer>;

class VertexArray : public Object<Kind::VertexArray> {
 public:
  void Bind() const;
};

class Buffer : public Object<Kind::Buffer> {
 public:
  /// Binds it to `target` and replaces its contents.
  void Upload(unsigned target, std::span<const std::byte> bytes, unsigned usage) const;
};

class Texture : public Object<Kind::Texture> {
 public:
  /// Filtered linearly, clamped at the edges, and left bound to unit 0.
  Texture();

  /// Also makes that unit the active one.
  void Bind(int unit = 0) const;
};

class Program : public Object<Kind::Program> {
 public:
  /// The sources come without a version line or default precision. Throws `LaunchError` with the
  /// compiler's message.
  Program(std::string_view vertexSource, std::string_view fragmentSource);

  void Use() const;
  int Uniform(const char* uniformName) const;
};

/// Enables an attribute of the bound vertex array and points it into the bound array buffer. Integer types
/// are normalised.
void Attribute(unsigned location, int components, unsigned type, std::size_t stride, std::size_t offset);

// Triangles are drawn through these two, which count the calls.
void DrawArrays(int firstVertex, int vertexCount);

/// From the bound element buffer, which holds 32-bit indices.
void DrawElements(std::size_t firstIndex, std::size_t indexCount, std::size_t instances = 1);

struct Statistics {
  int drawCalls = 0;
  std::size_t triangles = 0;
};

/// Of the frame that is being drawn, or else the last one.
Statistics& FrameStatistics();

}  // namespace engine::gl
