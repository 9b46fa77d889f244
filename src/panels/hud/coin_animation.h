#pragma once

#include "engine/scene/object_template.h"
#include "foundation/state/owed_rewards.h"

enum class FlyPrizeType { Money, Ticket };

/// A burst of coins that scatter and then fly to a target, in real time. It plays once and destroys its
/// object. The scatter points are the children of a "CoinPoints" somewhere below it.
class CoinAnimation final : public engine::Component {
 public:
  static constexpr int kOnePerPoint = -1;

  engine::Template coinPrefab;
  engine::Template ticketPrefab;
  engine::Ref<engine::Transform> coinTargetTransform;
  engine::Ref<engine::Transform> ticketTargetTransform;
  float lastScale = 1;  ///< Of a coin as it arrives.

  /// Money is credited when the last coin arrives; tickets are only shown. There are never more coins than
  /// scatter points.
  void AnimateCoin(engine::Ref<engine::Transform> startPoint, int amount, FlyPrizeType coinType,
                   int coinAmount, float scaleMultiplier);

  engine::Vec3 GetTarget(FlyPrizeType coinType) const;
  const engine::Template& GetPrefab(FlyPrizeType coinType) const;

 private:
  void Fly(engine::Transform& coin, float scale, engine::Vec3 scatterPosition);
  void Finish();

  engine::Vec3 targetPosition{0};
  int coinCount = 0;
  int reachedCoinCount = 0;
  OwedRewards::Token owed;
};
