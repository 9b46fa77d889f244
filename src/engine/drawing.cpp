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

void DrawFrame(const std::function<void()>& showLast) {
  gl::FrameStatistics() = {};
  const ScreenInfo screen = CurrentScreen();
  glViewport(0, 0, screen.width, screen.height);

  // The last frame's picture is shown only once the shadows of this one are on their way: meanwhile a
  // software rasteriser finishes it.
  GLint destination = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &destination);
  const auto beginInterface = [destination] { render::BeginInterface(destination); };
  const auto& cameras = Camera::AllEnabled();
  if (!cameras.empty()) render::PrepareWorld(*cameras.front());
  render::ShowPicture();
  if (showLast) showLast();

  if (cameras.empty()) render::DrawBackground(kBlack);
  // The interface's polygons are gathered while the first world is still being drawn.
  ui::Batch& batch = Global<ui::Batch>();
  batch.Begin(beginInterface);
  for (const Camera* camera : cameras) {
    if (camera == cameras.front()) {
      render::DrawWorld(*camera, true);
    } else {
      batch.Between([camera] { render::DrawWorld(*camera, false); });
    }
    ui::GatherCanvases(*camera);
  }
  batch.Flush();
  beginInterface();
  immediate::detail::Draw();
  render::EndInterface();
  // With nobody to show it later, the picture is brought into the framebuffer now.
  if (!showLast) render::ShowPicture();
}

}  // namespace engine
