#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/framework/material_manager.h"
#include "foundation/framework/pool_type.h"
#include "foundation/framework/pooled_object.h"
#include "gameplay/combat/bullet_base.h"
#include "gameplay/train/gun_lock_trigger.h"

namespace engine {
class MeshRenderer;
}
class GunShootAnimator;

/// The gun on a wagon. During a run it turns to the nearest piece and fires by itself. It never has more than
/// one firing routine, and none while it or its wagon is pooled.
class GunBase : public engine::Component, public IPooledObject {
 public:
  PoolType gunType = PoolType::Turret_1;
  BulletType bulletType = BulletType::BulletType1;
  float fireRate = 1;                                      ///< Seconds between shots, before the multiplier.
  engine::Ref<engine::Transform> lookPivot;                ///< Turns its forward axis to the target.
  std::vector<engine::Ref<engine::Transform>> firePoints;  ///< They share the damage, a bullet each.
  std::vector<engine::Ref<engine::MeshRenderer>> gunRenderers;  ///< Those that turn golden.
  engine::Action<> onShoot;

  PoolType GunType() const { return gunType; }
  float BulletDamage() const { return bulletDamage; }
  bool CanShot() const { return canShot; }

  /// For the wagon that has just taken it from the pool as its child.
  void Init(float wagonBulletDamage);
  /// Back to its template's place on the wagon.
  void ResetPositionInfo();
  /// Starts or stops the firing. The first shot comes one period after a start.
  void ChangeStatus(bool fireActive);
  /// A locked gun keeps its rhythm but holds its fire.
  void OnGunLockTrigger(GunLockType gunLockType) { canShot = gunLockType == GunLockType::UnlockTheGun; }
  void SetMaterial(MaterialInfoType materialType);
  void ReturnItself();

  void OnObjectInstantiate() override;
  void OnObjectGetFromPool() override;
  void OnObjectReturnToPool() override;
  /// One salvo at the nearest piece, if any is left.
  virtual void Shoot();

  void GameStart();
  void GameEnd(bool /*isGameWin*/) { ChangeStatus(false); }
  void RailStarted() { GameStart(); }
  void RailCompleted() { ChangeStatus(false); }
  void OnRWOfferActivated(OfferType offer);
  void OnRWOfferCompleted(OfferType offer);

 private:
  void OnCreate() override;
  void OnStep() override;
  engine::Routine Fire();

  engine::Ref<Shatter> shatter;
  engine::Ref<GunShootAnimator> gunShootAnimator;
  MaterialContainer materialContainer;
  engine::Vec3 defaultLocalPos;
  float bulletDamage = 0;
  bool canShot = true;
};
