/*
 * Takes a bullet from its pool, moves it in a straight line to a piece and deals its damage on
 * arrival. Explosive ammo then also hits the pieces around, while piercing may instead send the
 * same bullet on to another piece. Otherwise the bullet returns to its pool.
 */
#include "gameplay/combat/bullet_base.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "extension/log.h"
#include "foundation/framework/pool_manager.h"
#include "foundation/state/action_manager.h"
#include "gameplay/buildings/shatter.h"
#include "gameplay/combat/play_effect.h"

namespace {

constexpr float kCriticalFactor = 1000;
constexpr float kExplosiveRadius = 1;
constexpr float kDustLifetime = 2;
constexpr float kBlastLifetime = 3;

}  // namespace

// The types are matched by name, so each `BulletType` launched needs a `PoolType` spelled the
// same.
PoolType PoolOf(BulletType type) { return engine::EnumFromName<PoolType>(engine::EnumName(type)).value(); }

void BulletBase::Launch(BulletType type, engine::Vec3 from, engine::Ref<Shatter> target,
                        float wagonBulletDamage) {
  const auto bullet = PoolManager::GetItemFromPool(PoolOf(type));
  // Must come before `Init`, which measures the flight from here.
  bullet->Transform().SetPosition(from);
  bullet->GetComponent<BulletBase>()->Init(target, wagonBulletDamage);
}

void BulletBase::OnObjectInstantiate() {
  trailRenderer = Object().GetComponentInChildren<engine::TrailRenderer>(engine::Inactive::Include);
}

void BulletBase::Init(engine::Ref<Shatter> target, float wagonBulletDamage) {
  // The point is fixed at launch, so the bullet still has a place to arrive at if the target is
  // gone by then.
  const engine::Vec3 point = target->Transform().Position();
  ActionManager::PlayBulletSound();
  damage = wagonBulletDamage;
  Transform().LookAt(point);
  engine::tween::Move(Transform(), point, glm::distance(Transform().Position(), point) / speed)
      .Ease(engine::Ease::Linear)
      .Id(HashCode())
      .OnComplete(this, [this, target, point] { Hit(target, point); });
}

void BulletBase::Hit(engine::Ref<Shatter> target, engine::Vec3 point) {
  if (target) {
    target->TakeDamage(*this);
  } else {
    BroventGames::Log::ErrorMessage("Target is null");
  }

  if (ActionManager::HasExplosiveAmmo()) {
    PlayEffect(ParticleType::ExplosiveAmmo, point, kBlastLifetime);
    // Pieces already dead may be among these, and they ignore the hit.
    for (const auto& piece : Shatter::Within(point, kExplosiveRadius)) piece->TakeDamage(*this);
  } else if (ActionManager::HasPiercing() && !isPiercingUsed && Pierce()) {
    // The bullet is in flight again, so it must not go to the pool yet.
    return;
  }
  ReturnToPool();
  PlayEffect(ParticleType::HitDustExplosion, point, kDustLifetime);
}

bool BulletBase::Pierce() {
  isPiercingUsed = true;
  const auto next = ActionManager::GetShatter(Transform().Position());
  // Hands on the base damage, to which `GetDamage` applies the multipliers only when asked. They
  // do not build up from one piece to the next.
  if (next) Init(next, damage);
  return static_cast<bool>(next);
}

float BulletBase::GetDamage() const {
  const bool critical = ActionManager::IsCriticalHit();
  if (critical) PlayEffect(ParticleType::CriticalHit, Transform().Position(), kBlastLifetime);
  // A damage of 10 with a multiplier of 1.5 gives 15, or 15000 on a critical hit.
  return damage * ActionManager::DamageMultiplier() * (critical ? kCriticalFactor : 1);
}

void BulletBase::ReturnToPool() {
  engine::tween::Kill(HashCode());
  // Otherwise the next launch could draw a streak from here to its new start.
  if (trailRenderer) trailRenderer->Clear();
  PoolManager::ReturnItemToPool(Object(), poolType);
}
