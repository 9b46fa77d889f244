#pragma once

#include <optional>
#include <vector>

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

/// Moves a virtual camera, without turning it, until all of a group just fits a part of the screen.
struct GroupFraming {
  struct Target {
    Ref<Transform> transform;
    float radius = 0;
  };

  std::vector<Target> targets;

  Rect viewport{0, 0, 1, 1};  ///< Where the group goes, in fractions of the screen.
  Vec2 alignment{0.5f};  ///< Where it lies in the room that it leaves there: 0 is left, or at the bottom.
  float minimumFieldOfView = 3;
  float damping = 0.3f;  ///< Real seconds in which it makes most of the way to a new fit.
};

/// Works out a pose from what it follows and looks at, and gives it to a real camera, late in every frame.
///
/// The pose goes to the camera's parent, which therefore should hold nothing else. The camera's own local
/// position stays free for shakes: it is kept within `leash` and returns to rest when left alone. A camera
/// without a parent is placed itself.
class VirtualCamera final : public Component {
 public:
  Ref<Camera> camera;  ///< The main camera when empty.
  Ref<engine::Transform> follow;
  Ref<engine::Transform> lookAt;
  Vec3 followOffset{0, 30, -30};  ///< Along the follow target's axes, so turning that orbits.
  float fieldOfView = 35;
  bool fixedLens = false;  ///< Keeps that even below the framing's minimum, and fits by moving alone.
  GroupFraming framing;    ///< Does nothing while its group is empty.
  float leash = 1;

 private:
  void OnLateFrame() override;
  Vec3 FramingShift(const Camera& output);
  void Place(const Camera& output, Vec3 position) const;

  std::optional<Vec3> shift;  ///< What the framing adds, along the camera's axes.
};

}  // namespace engine
