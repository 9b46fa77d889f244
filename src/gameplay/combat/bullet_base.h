#pragma once

#include "engine/core/enum.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "foundation/framework/pool_type.h"
#include "foundation/framework/pooled_object.h"

namespace engine {
class TrailRenderer;
}
class Shatter;

ENGINE_ENUM(BulletType, (BulletType1, 0), (BulletType2, 1), (BulletType3, 2));

/// The pool of the same name.
PoolType PoolOf(BulletType type);

/// Flies straight to where a piece was at its launch, and hits that piece.
class BulletBase final : public engine::Component, public IPooledObject {
 public:
  BulletType bulletType = BulletType::BulletType1;
  PoolType poolType = PoolType::BulletType1;
  float speed = 1;  ///< Units per second.

  /// Takes a bullet of that kind from its pool and launches it.
  static void Launch(BulletType type, engine::Vec3 from, engine::Ref<Shatter> target,
                     float wagonBulletDamage);

  /// Launches it from where it is.
  void Init(engine::Ref<Shatter> target, float wagonBulletDamage);
  /// With the multipliers. Every call rolls for a critical hit anew, and shows the effect of one.
  float GetDamage() const;
  void ReturnToPool();

  void OnObjectInstantiate() override;
  void OnObjectGetFromPool() override {}
  void OnObjectReturnToPool() override { isPiercingUsed = false; }

 private:
  void Hit(engine::Ref<Shatter> target, engine::Vec3 point);
  /// False when there is nothing to fly on to.
  bool Pierce();

  engine::Ref<engine::TrailRenderer> trailRenderer;
  float damage = 0;
  bool isPiercingUsed = false;
};
