#pragma once

#include <string>

#include "content/bosses/figure.h"
#include "engine/scene/transform.h"

namespace content::bosses {

/// The joints of a figure in the scene. All of them exist, whether or not anything hangs on them.
struct Skeleton {
  using Joint = engine::Ref<engine::Transform>;

  Joint whole;
  Joint body;  ///< Carries the head, the arms and the tail.
  Joint head;
  Joint leftArm;
  Joint rightArm;
  Joint leftLeg;
  Joint rightLeg;
  Joint tail;
};

/// Builds the figure below `root`. Figures of one `name` share their meshes.
Skeleton AddSkeleton(engine::SceneObject& root, const std::string& name, const Figure& figure);

}  // namespace content::bosses
