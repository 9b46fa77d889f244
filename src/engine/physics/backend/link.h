#pragma once

#include <memory>
#include <optional>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/backend/pose.h"
#include "engine/physics/joint.h"

namespace engine::physics::detail {

class Body;

/// An enabled joint's presence in the simulation. It holds while both of its bodies are simulated.
class Link {
 public:
  explicit Link(CharacterJoint& joint);
  ~Link();

  void Sync();

  /// Lets go if one end is that body, until the next `Sync`.
  void Release(const Body& body);

  /// Closes a gap that the solver has left at the pivot, if the joint asks for that.
  void Project();

 private:
  /// The pivot as each of the two objects sees it; x is the twist axis and y the swing axis.
  struct Frames {
    Pose inOwn;
    Pose inConnected;
  };

  Frames Measure() const;
  void Release();

  CharacterJoint& joint;
  std::optional<Frames> frames;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
};

}  // namespace engine::physics::detail
