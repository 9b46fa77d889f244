#pragma once

#include "engine/math/curve.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace engine {
class VirtualCamera;
}

/// Keeps the whole rail loop in the part of the screen that the interface leaves free, from any side.
class LevelFraming final : public engine::Component {
 public:
  engine::Ref<engine::VirtualCamera> rig;
  /// The camera orbits against this one's turn, so that the town seems to turn with it while it stands still.
  engine::Ref<engine::Transform> turntable;
  engine::Curve pitch;     ///< Degrees by which the camera looks down, by the screen's height over its width.
  float trainRoom = 1.6f;  ///< World units that stay in view around the level's outline.
  engine::Padding menuMargins;  ///< Canvas units from the edges of the safe area.
  engine::Padding runMargins;

 private:
  void OnCreate() override;
  void OnFrame() override;

  void OnGameInit();
};
