/*
 * A flight is a single tween whose end returns the projectile to its pool. A collider's target is
 * offered the damage together with a callback, and only when that is raised does the flight end
 * early; otherwise the projectile flies on.
 */
#include "gameplay/enemies/projectile_base.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "foundation/framework/pool_manager.h"
#include "foundation/state/enum_utils.h"
#include "gameplay/enemies/damagable_item.h"

void ProjectileBase::Shoot(engine::Vec3 targetPoint) {
  Transform().LookAt(targetPoint);
  const float seconds = EnumUtils::CalculateTweenTime(Transform().Position(), targetPoint, speed);
  engine::tween::Move(Transform(), targetPoint, seconds)
      .Ease(engine::Ease::Linear)
      .Id(HashCode())
      .OnComplete({this, &ProjectileBase::ReturnItself});
}

void ProjectileBase::OnTriggerEnter(engine::Collider& other) {
  if (const auto target = other.Object().GetComponent<IProjectileInteractable>()) {
    target->TakeDamage(damage, {this, &ProjectileBase::OnInteract});
  }
}

void ProjectileBase::OnInteract() {
  // Without this the tween's completion would return the projectile a second time.
  engine::tween::Kill(HashCode());
  ReturnItself();
}

void ProjectileBase::ReturnItself() { PoolManager::ReturnItemToPool(Object(), projectileType); }
