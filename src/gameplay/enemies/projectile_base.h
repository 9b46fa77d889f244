#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "foundation/framework/pool_type.h"
#include "foundation/framework/pooled_object.h"

/// What an enemy throws. It flies straight to a point, unless something on the way accepts its damage.
class ProjectileBase : public engine::Component, public IPooledObject, public engine::TriggerListener {
 public:
  PoolType projectileType = PoolType::CactusProjectile;
  float damage = 0;
  float speed = 1;  ///< Units per second.

  void OnObjectInstantiate() override {}
  void OnObjectGetFromPool() override {}
  void OnObjectReturnToPool() override {}

  virtual void Shoot(engine::Vec3 targetPoint);
  /// Its hit has counted, and the flight is over.
  virtual void OnInteract();
  void ReturnItself();

  void OnTriggerEnter(engine::Collider& other) override;
};
