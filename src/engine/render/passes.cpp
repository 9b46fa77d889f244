#include "engine/render/passes.h"

#include <GLES3/gl3.h>

#include "engine/render/camera.h"

namespace engine::render {

void DrawWorld(const Camera& camera, bool first) {
  glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1);
  if (first) glClear(GL_COLOR_BUFFER_BIT);
}

void DrawRenderers(const Camera&, std::span<Renderer* const>) {}

}  // namespace engine::render
