#pragma once

#include <memory>

#include "engine/math/rect.h"
#include "engine/physics/geometry.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;
class RigidBody;

namespace physics::detail {
class Fixture;
}

/// Where two surfaces meet, the mean of their values counts.
struct PhysicsMaterial {
  float friction = 0.6f;
  float bounciness = 0;  ///< From 0 to 1.
};

/// For a component that wants to know when a collider of its object begins to overlap another, and at
/// least one of the two is a trigger. Neither needs a body. Called after the physics step.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& other) = 0;

 protected:
  ~TriggerListener() = default;
};

/// A convex solid that follows its transform. It is part of the nearest `RigidBody` at or above its
/// object; without one it is an obstacle, which costs nothing while it is left alone.
///
/// Its dimensions are in local space. They, and the object's layer, are read at the first step or query
/// after it is enabled or gets a body; call `Refresh` when they change later.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  /// A trigger blocks nothing and reports to `TriggerListener`s.
  bool IsTrigger() const { return trigger; }
  void SetTrigger(bool value);

  const PhysicsMaterial& Material() const { return material; }
  void SetMaterial(const PhysicsMaterial& value);

  Ref<RigidBody> AttachedBody() const;

  /// In world space.
  engine::Bounds Bounds() const;

  void Refresh();

  /// The solid that it is on a transform of that scale.
  virtual Geometry GeometryAt(Vec3 scale) const = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<physics::detail::Fixture> fixture;  ///< Exists while it is enabled.
  PhysicsMaterial material;
  bool trigger = false;
};

class BoxCollider final : public Collider {
 public:
  Vec3 center;
  Vec3 size{1};

  Geometry GeometryAt(Vec3 scale) const override;
};

class SphereCollider final : public Collider {
 public:
  Vec3 center;
  float radius = 0.5f;

  Geometry GeometryAt(Vec3 scale) const override;
};

class CapsuleCollider final : public Collider {
 public:
  Vec3 center;
  float radius = 0.5f;
  float height = 2;   ///< From tip to tip.
  int direction = 1;  ///< The axis along which it lies: 0 is x, 1 is y, 2 is z.

  Geometry GeometryAt(Vec3 scale) const override;
};

/// The convex hull of a mesh, computed once for each mesh. Without a mesh it is a point.
class MeshCollider final : public Collider {
 public:
  std::shared_ptr<const Mesh> mesh;

  Geometry GeometryAt(Vec3 scale) const override;
};

}  // namespace engine
