/*
 * The frame hooks here run in the middle of an attack or a spell. The cactus spell borrows free
 * rail points just long enough to place a minion on each, and the mage's attack hides its head
 * until the animation completes.
 */
#include "gameplay/enemies/bosses.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "foundation/framework/pool_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/enum_utils.h"
#include "gameplay/rails/point.h"

void CactusBoss::OnCastSpellFramePassed() {
  const int count = engine::random::Range(minionCountBorder.x, minionCountBorder.y);
  std::vector<engine::Ref<Point>> taken;
  while (std::ssize(taken) < count) {
    const auto point = ActionManager::GetPoint(taken);
    // With too few free points the spell brings fewer minions.
    if (!point) break;
    taken.push_back(point);
    // Not through the pool's own position, to which the origin means none.
    const engine::Vec3 place = point->GetPosition(Transform().Position());
    PoolManager::GetItemFromPool(minionType, {}, ActionManager::PhysicParent(),
                                 [&](engine::SceneObject& minion) { minion.Transform().SetPosition(place); });
  }
  EnumUtils::ReleasePoints(taken);
}

void FireMageBoss::OnAttackFramePassed() {
  headGO->SetActive(false);
  ThrowProjectile(currentAttackDir);
}

void FireMageBoss::OnAttackComplete() {
  constexpr float kGrowSeconds = 0.5f;
  headGO->SetActive(true);
  // Completed and not killed, because the scale read next is the goal of the new growth. A head
  // caught at 0.4 of its size would otherwise stay there.
  engine::tween::Complete(headGO->HashCode());
  engine::tween::Scale(headGO->Transform(), headGO->Transform().LocalScale(), kGrowSeconds)
      .From(0)
      .Ease(engine::Ease::OutBack)
      .Id(headGO->HashCode());
}
