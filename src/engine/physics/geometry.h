#pragma once

#include <memory>

#include "engine/math/vector.h"

namespace engine {

class Mesh;

/// The solid of a collider, in its object's axes and in world units.
struct Geometry {
  enum class Kind { Box, Sphere, Capsule, Hull };

  Kind kind = Kind::Box;
  Vec3 center;
  Vec3 halfSize;                     ///< Of the box around it.
  int axis = 1;                      ///< Along which a capsule lies.
  std::shared_ptr<const Mesh> mesh;  ///< Whose hull it is,
  Vec3 meshScale;                    ///< at this scale.
};

}  // namespace engine
