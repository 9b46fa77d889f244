#pragma once

#include <memory>

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/geometry.h"

namespace engine::physics::detail {

/// The solid about its own centre, less `inset` units on every side.
std::unique_ptr<btConvexShape> MakeShape(const Geometry& geometry, float inset = 0);

}  // namespace engine::physics::detail
