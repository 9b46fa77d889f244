/*
 * Runs a pooled gun from its trip out of the pool to its return. Coming out, it subscribes to the
 * run's events, which start and stop the Fire routine through ChangeStatus. Fire waits and calls
 * Shoot, which picks the target that OnStep keeps turning to. Going back, it undoes the
 * subscriptions, the golden look and the routine, so that the next use starts fresh.
 */
#include "gameplay/combat/gun_base.h"

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/framework/brovent_manager.h"
#include "foundation/framework/pool_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/game_manager.h"
#include "gameplay/buildings/shatter.h"
#include "gameplay/combat/gun_shoot_animator.h"

void GunBase::OnCreate() { ActionManager::GameEnd.Add(this, &GunBase::GameEnd); }

void GunBase::OnObjectInstantiate() {
  gunShootAnimator = Object().GetComponent<GunShootAnimator>();
  // Taken from the prototype, as this instance may already have been moved; ResetPositionInfo
  // restores it.
  defaultLocalPos = PoolManager::GetItemTemplate(gunType).Prototype().Transform().LocalPosition();
  materialContainer = BroventManager::Instance().MaterialManager()->GetMaterialContainer(ItemType::Turret);
}

void GunBase::OnObjectGetFromPool() {
  ActionManager::RailCameraFocusCompleted.Add(this, &GunBase::RailStarted);
  ActionManager::OnRevive.Add(this, &GunBase::GameStart);
  ActionManager::RailCompleted.Add(this, &GunBase::RailCompleted);
  ActionManager::OnRWOfferActivated.Add(this, &GunBase::OnRWOfferActivated);
  ActionManager::OnRWOfferCompleted.Add(this, &GunBase::OnRWOfferCompleted);
  // A gun taken during a run has missed the start event, so it starts at once; otherwise it waits
  // for that event.
  if (GameManager& game = GameManager::Instance(); game.ExecuteGame()) {
    GameStart();
  } else {
    game.GameStart.Add(this, &GunBase::GameStart);
  }
  // Offers already running will not announce themselves again, so they are replayed here. Without
  // a bound query there is nothing to replay.
  if (!ActionManager::ActiveOffers) return;
  for (const OfferType offer : ActionManager::ActiveOffers()) OnRWOfferActivated(offer);
}

void GunBase::OnObjectReturnToPool() {
  ActionManager::RailCameraFocusCompleted.RemoveAll(this);
  ActionManager::OnRevive.RemoveAll(this);
  ActionManager::RailCompleted.RemoveAll(this);
  ActionManager::OnRWOfferActivated.RemoveAll(this);
  ActionManager::OnRWOfferCompleted.RemoveAll(this);
  GameManager::Instance().GameStart.RemoveAll(this);
  // A golden gun would otherwise come out golden again after the offer had ended.
  SetMaterial(MaterialInfoType::Default);
  StopAllRoutines();
}

void GunBase::Init(float wagonBulletDamage) {
  bulletDamage = wagonBulletDamage;
  ResetPositionInfo();
}

void GunBase::ResetPositionInfo() {
  Transform().SetLocalPosition(defaultLocalPos);
  Transform().SetLocalScale(engine::Vec3(1));
  Transform().SetLocalRotation({});
}

void GunBase::ReturnItself() { PoolManager::ReturnItemToPool(Object(), gunType); }

void GunBase::GameStart() {
  shatter = ActionManager::GetShatter(Transform().Position());
  ChangeStatus(true);
}

void GunBase::ChangeStatus(bool fireActive) {
  canShot = fireActive;
  // Stopping first keeps to a single routine, since game start, revive and the rail events can
  // each ask for a start in turn.
  StopAllRoutines();
  if (fireActive && Object().ActiveInHierarchy()) StartRoutine(Fire());
}

engine::Routine GunBase::Fire() {
  while (true) {
    // The multiplier is read anew for each wait, so a change counts from the next one: a fireRate
    // of 1 with a multiplier of 2 waits 0.5 seconds.
    co_await engine::Seconds(fireRate / ActionManager::FireRateMultiplier());
    // A locked gun, or one at or below height 0, skips the shot but not the wait.
    if (canShot && Transform().Position().y > 0) Shoot();
  }
}

void GunBase::Shoot() {
  // The nearest piece is looked up for each salvo; with none left, neither the animation nor
  // onShoot runs.
  shatter = ActionManager::GetShatter(Transform().Position());
  if (!shatter) return;
  for (const auto& firePoint : firePoints) {
    // A bulletDamage of 12 over three fire points gives bullets of 4.
    BulletBase::Launch(bulletType, firePoint->Position(), shatter,
                       bulletDamage / static_cast<float>(firePoints.size()));
  }
  if (gunShootAnimator) gunShootAnimator->Animate();
  onShoot();
}

void GunBase::OnStep() {
  if (!shatter) return;
  const engine::Vec3 toTarget = shatter->Transform().Position() - lookPivot->Position();
  // The height difference is dropped, so the pivot turns about the vertical axis only and never
  // tilts.
  lookPivot->SetRotation(engine::LookRotation(engine::Normalized({toTarget.x, 0, toTarget.z})));
}

void GunBase::OnRWOfferActivated(OfferType offer) {
  if (offer == OfferType::GoldenGun) SetMaterial(MaterialInfoType::Golden);
}

void GunBase::OnRWOfferCompleted(OfferType offer) {
  if (offer == OfferType::GoldenGun) SetMaterial(MaterialInfoType::Default);
}

void GunBase::SetMaterial(MaterialInfoType materialType) {
  for (const auto& renderer : gunRenderers)
    renderer->SetMaterials(materialContainer.GetMaterials(materialType));
}
