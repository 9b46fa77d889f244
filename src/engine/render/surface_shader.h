#pragma once

#include "engine/render/gl.h"

namespace engine {
struct Lighting;
}

namespace engine::render {

class ShadowMap;
struct View;

/// The program that lights meshes. Light is worked out per vertex, once in the sun and once in the shade;
/// a pixel only asks the shadow map which of the two it is.
class SurfaceShader {
 public:
  SurfaceShader();

  void Use(const View& view, const Lighting& lighting, const ShadowMap& shadows) const;

 private:
  gl::Program program;
};

}  // namespace engine::render
