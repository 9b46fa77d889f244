#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/state/level_scriptable.h"

/// The root of a level's object. When its scene starts it answers `ActiveLevelController` and raises
/// `GameInit`.
class LevelController final : public engine::Component, public ILevelRoot {
 public:
  engine::Ref<engine::Transform> cameraPoint;  ///< The centre of the rail loop, on the ground and unturned.
  engine::Ref<engine::Transform> helicopterPoint;       ///< Where the helicopter flies in.
  std::vector<engine::Ref<engine::Transform>> outline;  ///< Points on the rails and roofs that stay in view.
  float viewRadius = 18;  ///< Of a circle about the camera point that holds the whole loop.
  float viewHeight = 8;   ///< Of the tallest roof.

  engine::Ref<engine::Transform> CameraPoint() const { return cameraPoint; }
  engine::Ref<engine::Transform> HelicopterPoint() const { return helicopterPoint; }

  const std::shared_ptr<LevelScriptable>& ActiveLevelScriptable() const { return activeLevel; }
  void SetActiveLevelScriptable(std::shared_ptr<LevelScriptable> level) override {
    activeLevel = std::move(level);
  }

  /// The number in the name of the level's asset.
  int LevelID() const { return activeLevel->NumericPart(); }

 private:
  void OnStart() override;

  std::shared_ptr<LevelScriptable> activeLevel;
};
