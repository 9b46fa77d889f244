/*
 * Creates and deletes GL objects by kind, builds programs and issues counted draw calls. Both draw
 * functions end in `Count`, which feeds the frame's statistics and `HandOver`. Bindings are state
 * of the context, so order matters: bind the vertex array, then upload to the array buffer, then
 * call `Attribute`, and draw with the program in use.
 */
#include "engine/render/gl.h"

#include <array>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace engine::gl {
namespace {

// GLSL wants the version line ahead of everything else, and ES fragment shaders have no default
// precision for floats.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";

// Shaders and programs have separate log functions with the same signature, so the caller passes
// the fitting one. The text is cut at 1023 characters, and the zeroed array keeps it terminated
// even if nothing is written.
[[noreturn]] void Fail(GLuint name, decltype(glGetShaderInfoLog) readLog) {
  std::array<char, 1024> message{};
  readLog(name, message.size(), nullptr, message.data());
  throw LaunchError(fmt::format("The graphics driver refused a shader; try updating it: {}", message.data()));
}

void AttachShader(GLuint program, GLenum stage, std::string_view source) {
  const std::array texts{kPreamble.data(), source.data()};
  // Lengths are passed because a `string_view` need not end in a null character.
  const std::array lengths{static_cast<GLint>(kPreamble.size()), static_cast<GLint>(source.size())};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, texts.size(), texts.data(), lengths.data());
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lasts as long as the program.

  // The shader can still be queried after its deletion, because GL keeps it while it is attached.
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) Fail(shader, glGetShaderInfoLog);
}

/// A software rasteriser transforms triangles on the calling thread, and its own threads stand idle until a
/// flush. Handing over work as it comes lets both run at once. A GPU would only lose by it.
class HandOver {
 public:
  void Add(std::size_t triangles) {
    waiting += triangles;
    // Three calls of 3000 triangles flush at the third, with 9000 waiting, and the count restarts
    // from 0. Elsewhere than on the software rasteriser the sum has no effect.
    if (!inSoftware || waiting < kTriangles) return;
    glFlush();
    waiting = 0;
  }

 private:
  static constexpr std::size_t kTriangles = 8000;

  // Read once, when the object is made, which needs a current context.
  bool inSoftware =
      std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
  std::size_t waiting = 0;
};

void Count(std::size_t corners) {
  Global<HandOver>().Add(corners / 3);
  ++FrameStatistics().drawCalls;
  FrameStatistics().triangles += corners / 3;
}

}  // namespace

unsigned detail::Create(Kind kind) {
  GLuint name = 0;
  switch (kind) {
    case Kind::Buffer:
      glGenBuffers(1, &name);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &name);
      break;
    case Kind::Texture:
      glGenTextures(1, &name);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &name);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &name);
      break;
    case Kind::Program:
      name = glCreateProgram();
      break;
  }
  return name;
}

void detail::Delete(Kind kind, unsigned name) {
  switch (kind) {
    case Kind::Buffer:
      return glDeleteBuffers(1, &name);
    case Kind::VertexArray:
      return glDeleteVertexArrays(1, &name);
    case Kind::Texture:
      return glDeleteTextures(1, &name);
    case Kind::Framebuffer:
      return glDeleteFramebuffers(1, &name);
    case Kind::Renderbuffer:
      return glDeleteRenderbuffers(1, &name);
    case Kind::Program:
      return glDeleteProgram(name);
  }
}

void VertexArray::Bind() const { glBindVertexArray(Name()); }

// Leaves the buffer bound, as `Attribute` needs. A binding to the element target is stored in the
// bound vertex array, so bind that first.
void Buffer::Upload(unsigned target, std::span<const std::byte> bytes, unsigned usage) const {
  glBindBuffer(target, Name());
  glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

// GL's default filter for shrinking reads mipmaps. Without the linear one, a texture with a single
// level would be incomplete and not sample properly.
Texture::Texture() {
  Bind();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The unit is chosen first, because `glBindTexture` acts on the active one.
void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, Name());
}

// If a step throws, the base class is already complete, so its destructor still deletes the
// program.
Program::Program(std::string_view vertexSource, std::string_view fragmentSource) {
  AttachShader(Name(), GL_VERTEX_SHADER, vertexSource);
  AttachShader(Name(), GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(Name());
  GLint linked = GL_FALSE;
  glGetProgramiv(Name(), GL_LINK_STATUS, &linked);
  if (!linked) Fail(Name(), glGetProgramInfoLog);
}

void Program::Use() const { glUseProgram(Name()); }
// Gives -1 for a name that the linked program does not use, and GL ignores values set there.
int Program::Uniform(const char* uniformName) const { return glGetUniformLocation(Name(), uniformName); }

void Attribute(unsigned location, int components, unsigned type, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

void DrawArrays(int firstVertex, int vertexCount) {
  glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
  Count(vertexCount);
}

// GL takes the start as a byte offset: index 6 becomes 24. Ten instances of 36 indices count as
// one call and 120 triangles.
void DrawElements(std::size_t firstIndex, std::size_t indexCount, std::size_t instances) {
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)),
                          static_cast<GLsizei>(instances));
  Count(indexCount * instances);
}

Statistics& FrameStatistics() { return Global<Statistics>(); }

}  // namespace engine::gl
