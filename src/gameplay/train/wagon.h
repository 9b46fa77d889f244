#pragma once

#include <memory>
#include <vector>

#include "engine/render/renderer.h"
#include "foundation/framework/pooled_object.h"
#include "foundation/state/enums.h"
#include "foundation/state/wagon_data.h"
#include "gameplay/combat/flash_effect_item.h"
#include "gameplay/enemies/damagable_item.h"
#include "gameplay/train/gun_lock_trigger.h"
#include "gameplay/train/wagon_base.h"

class GunBase;
struct WagonSaveData;

/// A pooled car whose level decides its look and its gun. It keeps its gun while it is in the pool.
class Wagon final : public WagonBase,
                    public IPooledObject,
                    public IProjectileInteractable,
                    public IGunLockTrigger {
 public:
  static constexpr int kUnarmedLevel = -1;

  engine::Ref<engine::Transform> wagonModelParent;
  std::vector<FlashEffectItem> flashableItems;
  engine::Ref<engine::MeshFilter> body;
  std::vector<engine::MeshPtr> levelMeshes;  ///< What `body` shows at each level.
  int wagonFollowIndex = 1;                  ///< Multiplies the leader's `wagonOffset`.

  bool IsDead() const override { return false; }
  void OnObjectInstantiate() override {}
  void OnObjectGetFromPool() override;
  void OnObjectReturnToPool() override;

  /// Wagons take no damage.
  void TakeDamage(float, engine::Action<>) override {}
  void OnGunLockTrigger(GunLockType gunLockType) override;

  void Init(WagonBase& leader, std::shared_ptr<WagonSaveData> record);

  const std::shared_ptr<WagonSaveData>& SaveData() const { return saveData; }
  const ::WagonData& WagonData() const { return wagonData; }
  engine::Ref<GunBase> ConnectedGun() const { return connectedGun; }
  int Level() const;

  /// Takes the stats and the look of its level, or of the nearest level that has any.
  void UpdateWagonData();

  /// Swaps the gun when its level has another kind. A gun that stays keeps its damage.
  void UpdateWagonGun();

  // These two change its record, and leave the writing of the save to the locomotive.

  /// The gun follows at the next `MoveOnPath`.
  void UpgradeWagon(int incrementAmount);

  /// Takes a new place in the train and rolls up to it.
  void UpdateOrder(WagonBase& leader, int index);

  /// Swells for a moment when `isAnimate`.
  void UpdateVision(bool isAnimate);

  /// Pops up to its size, as one that was just bought does.
  void Appear();

  /// Takes its place behind its leader.
  void MoveOnPath();

  /// Changes to its leader's path at the end of its pass.
  void UpdatePathOnStepComplete();
  void StopMovement();

  void DamageEffect();
  void FlashEffect();
  void Die();

 private:
  void OnRWOfferActivated(OfferType offer);
  void OnRWOfferCompleted(OfferType offer);

  void Follow(WagonBase& leader);
  void CatchUp(double lag);
  engine::TweenId ScaleTweenId() const;

  engine::Ref<GunBase> connectedGun;
  engine::Ref<WagonBase> connectedWagonBase;
  std::shared_ptr<WagonSaveData> saveData;
  ::WagonData wagonData;
  engine::Tween catchUp;
  double shownLag = 0;  ///< Seconds of path time by which it is shown behind its place.
};
