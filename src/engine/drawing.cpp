#include "engine/drawing.h"

#include <GLES3/gl3.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/passes.h"
#include "engine/ui/draw_canvases.h"
#include "engine/ui/immediate.h"

namespace engine {

void DrawFrame() {
  gl::FrameStatistics() = {};
  const ScreenInfo screen = CurrentScreen();
  glViewport(0, 0, screen.width, screen.height);

  const auto& cameras = Camera::AllEnabled();
  if (cameras.empty()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  for (const Camera* camera : cameras) {
    render::DrawWorld(*camera, camera == cameras.front());
    ui::DrawCanvases(*camera);
  }
  immediate::detail::Draw();
}

}  // namespace engine
