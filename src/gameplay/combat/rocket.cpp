/*
 * Drops a pooled bomb by tween and blasts the pieces around it. Either the end of the fall or a
 * touched IRocketInteract leads to Explode, which hides the bomb, deals the damage and books the
 * return to the pool. The collider's enabled state marks a bomb that has yet to explode; leaving
 * the pool sets it again.
 */
#include "gameplay/combat/rocket.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "foundation/framework/pool_manager.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/action_manager.h"
#include "gameplay/buildings/shatter.h"
#include "gameplay/combat/play_effect.h"

namespace {

constexpr float kBlastRadius = 1;
constexpr float kAftermath = 3;  ///< Seconds from the blast to the return of the bomb and of its effect.

}  // namespace

void Rocket::OnObjectInstantiate() {
  coll = Object().GetComponent<engine::Collider>();
  damage = static_cast<float>(RemoteManager::Instance().RocketDamage());
}

void Rocket::OnObjectGetFromPool() {
  coll->SetEnabled(true);
  model->SetActive(true);
}

void Rocket::Drop(const engine::Transform& target) {
  Transform().SetPosition({target.Position().x, yDiff, target.Position().z});
  Drop(kBlastRadius);
}

void Rocket::Drop(float radius) {
  // A height of 20 at speed 10 takes 2 seconds, slow at first and then faster. A start below
  // ground counts as height 0, so the time is never negative.
  engine::tween::MoveY(Transform(), 0, std::max(Transform().Position().y, 0.f) / speed)
      .Ease(engine::Ease::InQuad)
      .Id(HashCode())
      .OnComplete(this, [this, radius] { Explode(radius); });
}

void Rocket::OnTriggerEnter(engine::Collider& other) {
  const auto target = other.Object().GetComponent<IRocketInteract>();
  if (!target) return;
  // The target receives the blast as a callback, so the moment of the explosion is in its hands.
  target->OnRocketHit({this, [this] {
                         engine::tween::Kill(HashCode());
                         Explode(kBlastRadius);
                       }});
}

void Rocket::Explode(float radius) {
  // A touch and the landing can both get here; the second would deal the damage and return the
  // bomb twice.
  if (!coll->Enabled()) return;
  model->SetActive(false);
  coll->SetEnabled(false);
  ActionManager::CameraShake();
  const engine::Vec3 center = Transform().Position();
  PlayEffect(ParticleType::NukeExplosion, center, kAftermath);
  onExplode();
  for (const auto& piece : Shatter::Within(center, radius)) piece->TakeDamage(damage);
  // The hidden bomb stays out of the pool until its effect is over; OnDestroy aborts this wait.
  poolRun =
      Run::After(kAftermath, {this, [this] { PoolManager::ReturnItemToPool(Object(), PoolType::Rocket); }});
}
