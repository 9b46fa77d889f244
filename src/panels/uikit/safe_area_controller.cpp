/*
 * Turns the safe area into anchors once, at start: an edge 100 pixels up a canvas of 2000 gives
 * 0.05.
 */
#include "panels/uikit/safe_area_controller.h"

#include "engine/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"

void SafeAreaController::OnStart() {
  const engine::Rect safeArea = engine::CurrentScreen().safeArea;
  const engine::Vec2 pixels = canvas->PixelRect().Size();
  safeAreaRect->SetAnchors(safeArea.Min() / pixels, safeArea.Max() / pixels);
}
