#pragma once

#include "engine/scene/component.h"
#include "foundation/state/game_manager.h"
#include "gameplay/level/trailing_drag.h"

/// Turns its object by dragging, during a run. `LevelFraming` shows the town as if it stood on that object.
class RotateController final : public engine::Component {
 public:
  /// What was last asked for. Turning does not depend on it.
  bool AllowRotate() const { return allowRotate; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  float rotateSpeed = 0;  ///< Degrees per second for each unit of drag.
  engine::Ref<engine::Camera> ortho;
  engine::Ref<GameManager> gameManager;
  TrailingDrag drag;
  bool allowRotate = false;
  bool isRotated = false;  ///< Whether the latest touch has become a drag.
};
