/*
 * Feeds the rig's framing in two parts: the points to keep in view once per level, and the viewing
 * direction and free screen area every frame. The frame update recomputes both from the current
 * screen, turntable and run state, so a resize or the start of a run needs no event.
 */
#include "gameplay/level/level_framing.h"

#include "engine/engine.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/game_manager.h"
#include "gameplay/level/level_controller.h"

using engine::Vec2;

namespace {

/// The framing moves the camera on from there.
constexpr float kNominalDistance = 100;

/// In fractions of the screen.
engine::Rect Within(engine::Padding margins) {
  const engine::ScreenInfo screen = engine::CurrentScreen();
  const Vec2 pixels(screen.width, screen.height);
  const float scale = engine::Canvas::ScaleFactor();
  // The scale turns canvas units into pixels. A left margin of 100 at scale 1.5, on a screen 1000
  // pixels wide whose safe area starts at 0, gives 0.15.
  return engine::Rect::MinMax((screen.safeArea.Min() + Vec2(margins.left, margins.bottom) * scale) / pixels,
                              (screen.safeArea.Max() - Vec2(margins.right, margins.top) * scale) / pixels);
}

}  // namespace

void LevelFraming::OnCreate() { GameManager::Instance().GameInit.Add(this, &LevelFraming::OnGameInit); }

void LevelFraming::OnGameInit() {
  const auto level = ActionManager::ActiveLevelController();
  // Drops the previous points, so that a repeated `GameInit` does not add to them.
  rig->framing.targets.clear();
  for (const auto& point : level->outline) rig->framing.targets.push_back({point, trainRoom});
}

void LevelFraming::OnFrame() {
  const engine::Rect screen = engine::Canvas::PixelRect();
  const float degrees = pitch.Evaluate(screen.height / screen.width);
  // The conjugate is the inverse turn: a turntable at 30 degrees puts the camera at -30.
  const engine::Quat view = glm::conjugate(turntable->Rotation()) * engine::Euler({degrees, 0, 0});
  // Backs away from the target against the line of sight.
  rig->followOffset = view * -engine::kForward * kNominalDistance;
  rig->framing.viewport = Within(GameManager::Instance().IsGameStarted() ? runMargins : menuMargins);
}
