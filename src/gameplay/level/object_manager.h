#pragma once

#include "engine/physics/collider.h"
#include "foundation/framework/singleton.h"

namespace engine {
class Camera;
}

/// What many of a level's objects share. Its transform is the `PhysicParent` of loose objects.
class ObjectManager final : public Singleton<ObjectManager> {
 public:
  engine::Ref<engine::Camera> orthoCamera;  ///< Turns touches into world points.
  engine::PhysicsMaterial physicMaterial;   ///< For building pieces.

  engine::Ref<engine::Camera> OrthoCamera() const { return orthoCamera; }

  /// For debugging: starts the tutorial's brick step.
  void Test();

 private:
  void OnCreate() override;
};
