/*
 * Keeps one pooled wagon moving behind the car in front, with its look and gun matched to the
 * level in its save record. Init stores the record, reads the level's data and goes through Follow
 * and MoveOnPath, which restart the path tween and fetch the gun. UpdateOrder takes the same route
 * for a new place and hides the jump with a second tween. The record has to be set before the
 * methods that use the level are called.
 */
#include "gameplay/train/wagon.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tween.h"
#include "foundation/framework/pool_manager.h"
#include "foundation/persistence/game_data.h"
#include "foundation/state/action_manager.h"
#include "gameplay/combat/gun_base.h"

namespace tween = engine::tween;
using engine::Ease;
using engine::Loop;

namespace {

constexpr float kSwellSeconds = 0.3f;
constexpr float kPromotionSwell = 1.3f;
constexpr float kDamageSwell = 1.1f;
constexpr float kCatchUpSeconds = 0.6f;
constexpr double kSmallestLag = 1e-4;

}  // namespace

void Wagon::OnObjectGetFromPool() {
  Transform().SetRotation({});
  if (connectedGun) connectedGun->ChangeStatus(true);
  ActionManager::OnRWOfferActivated.Add(this, &Wagon::OnRWOfferActivated);
  ActionManager::OnRWOfferCompleted.Add(this, &Wagon::OnRWOfferCompleted);
  if (!ActionManager::ActiveOffers) return;
  // Offers that began while the wagon lay in the pool were not heard, so the running ones are
  // replayed here.
  for (const OfferType offer : ActionManager::ActiveOffers()) OnRWOfferActivated(offer);
}

void Wagon::OnObjectReturnToPool() {
  if (connectedGun) connectedGun->ChangeStatus(false);
  ActionManager::OnRWOfferActivated.RemoveAll(this);
  ActionManager::OnRWOfferCompleted.RemoveAll(this);
  GameUtils::SetGoldenState(flashableItems, false);
  // Completing a swell, rather than killing it, leaves the wagon at its normal size for the next
  // use.
  tween::Complete(ScaleTweenId());
}

void Wagon::OnRWOfferActivated(OfferType offer) {
  if (offer == OfferType::GoldenGun) GameUtils::SetGoldenState(flashableItems, true);
}

void Wagon::OnRWOfferCompleted(OfferType offer) {
  if (offer == OfferType::GoldenGun) GameUtils::SetGoldenState(flashableItems, false);
}

void Wagon::OnGunLockTrigger(GunLockType gunLockType) {
  if (connectedGun) connectedGun->OnGunLockTrigger(gunLockType);
}

void Wagon::Init(WagonBase& leader, std::shared_ptr<WagonSaveData> record) {
  saveData = std::move(record);
  // The data comes first: Follow ends in UpdateWagonGun, which picks the gun by wagonData.gunType.
  UpdateWagonData();
  Follow(leader);
}

int Wagon::Level() const { return saveData->wagonLevel; }

void Wagon::UpdateWagonData() {
  // Level -1 asks for the unarmed record but shows mesh 0. With three meshes, level 5 shows mesh
  // 2. The list must not be empty, or at() throws.
  const int level = std::max(Level(), 0);
  wagonData = ActionManager::GetWagonData(WagonType::Standart, Level() == kUnarmedLevel ? Level() : level);
  body->mesh = levelMeshes.at(std::min<std::size_t>(level, levelMeshes.size() - 1));
}

void Wagon::UpdateWagonGun() {
  if (connectedGun && connectedGun->GunType() == wagonData.gunType) return;
  if (connectedGun) std::exchange(connectedGun, nullptr)->ReturnItself();
  if (Level() == kUnarmedLevel) return;
  connectedGun = PoolManager::GetItemFromPool(wagonData.gunType, {}, Transform())->GetComponent<GunBase>();
  connectedGun->Init(wagonData.wagonBulletDamage);
}

void Wagon::UpgradeWagon(int incrementAmount) {
  saveData->wagonLevel += incrementAmount;
  UpdateWagonData();
}

void Wagon::UpdateOrder(WagonBase& leader, int index) {
  saveData->wagonIndex = index;
  // Both values are taken before Follow, which overwrites wagonPathData, replaces the tween and
  // resets shownLag. Subtracting the lag gives the place where the wagon is seen, so a move during
  // a catch-up carries on from there.
  const bool samePath = wagonPathData == leader.wagonPathData;
  const double shownAt = PathTween().Position() - shownLag;
  Follow(leader);
  // The remainder takes the shorter way round: on a 20 second path, going from 19 to 1 gives -18,
  // which becomes a lag of 2. Times on different paths can't be compared, so there the wagon
  // appears in its new place at once.
  if (samePath) CatchUp(std::remainder(PathTween().Position() - shownAt, PathTween().Duration()));
}

void Wagon::Follow(WagonBase& leader) {
  connectedWagonBase = leader;
  wagonPathData = leader.wagonPathData;
  MoveOnPath();
}

void Wagon::MoveOnPath() {
  StopMovement();
  StartPathAt(connectedWagonBase->GetWagonPathTime(wagonFollowIndex));
  UpdateWagonGun();
}

// The path tween has leapt to the new place, since the next wagon counts from it. Only the pose lags: this
// tween is the younger one, and so has the last word in each frame.
void Wagon::CatchUp(double lag) {
  if (std::abs(lag) < kSmallestLag) return;
  const auto showBehind = [this](float seconds) {
    shownLag = seconds;
    const engine::Tween path = PathTween();
    // The completed passes are counted in, so that a lag greater than Position reaches back into
    // the previous pass.
    const double now = static_cast<double>(path.CompletedPasses()) * path.Duration() + path.Position();
    path.GoTo(now - shownLag);
    const engine::Vec3 position = Transform().Position();
    const engine::Quat rotation = Transform().Rotation();
    path.GoTo(now);
    Transform().SetPosition(position);
    Transform().SetRotation(rotation);
  };
  // Applied once by hand, so that the wagon is not seen at its new place before the tween's first
  // update.
  showBehind(static_cast<float>(lag));
  catchUp = tween::Value(this, static_cast<float>(lag), 0, kCatchUpSeconds, showBehind).Ease(Ease::InOutSine);
}

void Wagon::UpdatePathOnStepComplete() {
  // The leader's path is looked up when the pass ends, not now. Follow then replaces the tween
  // that carries this callback.
  PathTween().OnStepComplete(this, [this] { Follow(*connectedWagonBase); });
}

void Wagon::StopMovement() {
  PathTween().Kill();
  catchUp.Kill();
  // With the catch-up killed, nothing would bring the lag back to 0, and the next UpdateOrder
  // would subtract a stale one.
  shownLag = 0;
}

engine::TweenId Wagon::ScaleTweenId() const { return "Scale" + std::to_string(HashCode()); }

void Wagon::UpdateVision(bool isAnimate) {
  if (!isAnimate) return;
  // The swell multiplies the current scale, so an earlier one has to end first. Begun at 1.2, it
  // would grow to 1.56 and settle at 1.2 instead of 1.
  tween::Complete(ScaleTweenId());
  tween::Scale(Transform(), Transform().LocalScale() * kPromotionSwell, kSwellSeconds)
      .Loops(2, Loop::Yoyo)
      .Id(ScaleTweenId());
}

void Wagon::Appear() {
  constexpr float kSeedScale = 0.2f;
  tween::Scale(Transform(), Transform().LocalScale(), kSwellSeconds)
      .From(kSeedScale)
      .Ease(Ease::OutBack)
      .Id(ScaleTweenId());
}

// Scales the model's parent under an id of its own, so a hit does not cut short a promotion swell
// on the wagon itself.
void Wagon::DamageEffect() {
  tween::Complete(wagonModelParent->HashCode());
  tween::Scale(wagonModelParent, wagonModelParent->LocalScale() * kDamageSwell, kSwellSeconds)
      .Ease(Ease::OutBack)
      .Loops(2, Loop::Yoyo)
      .Id(wagonModelParent->HashCode());
}

void Wagon::FlashEffect() { GameUtils::Flash(flashableItems); }

void Wagon::Die() {
  GameUtils::ResetMaterial(flashableItems);
  ActionManager::WagonDead(this);
}
