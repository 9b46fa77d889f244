#include "engine/drawing.h"

#include <GLES3/gl3.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/passes.h"
#include "engine/ui/batch.h"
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
  // A software rasteriser is still drawing the first world when it has been handed over, so the interface's
  // polygons are gathered then, and all that follows is drawn once the picture has been shown.
  ui::Batch& batch = Global<ui::Batch>();
  batch.Begin(render::ShowWorld);
  for (const Camera* camera : cameras) {
    if (camera == cameras.front()) {
      render::DrawWorld(*camera, true);
    } else {
      batch.Between([camera] { render::DrawWorld(*camera, false); });
    }
    ui::GatherCanvases(*camera);
  }
  batch.Flush();
  render::ShowWorld();
  immediate::detail::Draw();
}

}  // namespace engine
